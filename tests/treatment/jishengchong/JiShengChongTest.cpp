/*
 * Carries a parasite from its tooth to the dish with the tweezers, first letting go halfway and
 * then going all the way. While it is carried, the one in the tooth has opacity 0.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;
using JiShengChongTest = TreatmentTest;

TEST_F(JiShengChongTest, AParasiteLetGoTooSoonIsBackInItsToothUntilItReachesTheDish) {
    treat(BingRenId::kCow, {JiBingId::kParasites});
    playTo(JiShengChongCatch);
    const Node& parasite = view().ui().child("jishengchong");
    const Node& dish = view().ui().child("panzi");

    pickUp(tray().tool("niezi"));
    rub(parasite, 1);
    EXPECT_EQ(parasite.opacity(), 0);
    finger().up();
    game().wait(0.6);
    EXPECT_EQ(parasite.opacity(), 255);
    EXPECT_FALSE(dish.isVisible());
    ASSERT_EQ(dentist().hintedTool(), &tray().tool("niezi"));

    pickUp(tray().tool("niezi"));
    rub(parasite, 1);
    rub(dish, 1);
    // The tooth is empty now, so touching it again must put nothing into the tweezers and no
    // second parasite into the dish.
    rub(parasite, 1);
    EXPECT_EQ(dish.childCount(), 1U);
    EXPECT_EQ(tray().getDropingView()->childCount(), 0U);
    finger().up();
    EXPECT_EQ(view().step(), JiShengChongFillerPage);
}

} // namespace
} // namespace veltrow
