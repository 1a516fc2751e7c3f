/*
 * Searches for stuck food with the magnifier, twice in one game. Each spot found opens a close-up
 * with one visible scrap, and a spot already dealt with no longer reacts.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;
using YaFengTest = TreatmentTest;

TEST_F(YaFengTest, EachSpotIsFoundOnceAndEachCloseUpShowsTheNextScrap) {
    treat(BingRenId::kCat, {JiBingId::kStuckFood});
    // The spot with tag 2 is taken first on purpose: the scraps must come in the order of the
    // close-ups, 1 then 2, whatever the spot's tag.
    const Node& first = mouth().child("yafeng").childByTag(2);
    const Node& second = mouth().child("yafeng").childByTag(1);
    int closeUps = 0;
    for (const Node* spot : {&first, &second}) {
        playTo(YaFengSearch);
        game().wait(0.1);
        pickUp(tray().tool("fangdajing"));
        if (spot == &second) {
            rub(first, 1);
            EXPECT_EQ(view().step(), YaFengSearch);
        }
        rub(*spot, 1);
        finger().up();

        const NodeList food = visibleOnes(view().ui().children("caizha"));
        ASSERT_EQ(food.size(), 1U);
        EXPECT_EQ(food.front().get().tag(), ++closeUps);
        playTo(YaFengClose);
        EXPECT_EQ(food.front().get().opacity(), 0);
    }
    EXPECT_FALSE(playToTheEnd().contains(YaFengSearch));
}

} // namespace
} // namespace veltrow
