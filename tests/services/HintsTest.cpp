/*
 * Checks the hints that guide the player: tapping and moving hands, markers, arrows and the
 * tutorial's bubble. The tests call HeadManager or XinShouManager and then read the result from
 * the scene, mostly as children, positions and depth of the HeadLayer. Managers and layers are
 * singletons, so hints pile up within a test and the order of the calls decides the expected
 * counts.
 */
#include "app/HeadLayer.h"
#include "app/SceneZ.h"
#include "app/XinShouLayer.h"
#include "services/HeadManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

class Hints : public ServiceTest {
protected:
    static Node& layer() { return HeadLayer::getInstance(); }
    HeadManager& hints = HeadManager::getInstance();
};

TEST_F(Hints, HandsStandOnTheirTargetEvenUnderABanner) {
    Node& target = addTarget();
    // Both layers are shifted by 65, so the shift cancels out in positions local to the HeadLayer
    // but shows in world positions: the moving hand starts at y 20 + 65 = 85.
    MainLayer::getInstance().setY(65);
    layer().setY(65);
    const std::pair<HEADPOSITION, Vec2> cases[] = {{HEADPOSITION::Anchor, {10, 20}},
                                                   {HEADPOSITION::RightMiddle, {210, 70}},
                                                   {HEADPOSITION::Centre, {110, 70}}};
    for (const auto& [where, place] : cases) {
        hints.addClickHead(target, where, true);
        EXPECT_THAT(layer().child("click_head").position(), IsAt(place.x, place.y));
    }
    hints.addGuideHead(target, HEADPOSITION::LowerLeft);
    EXPECT_THAT(layer().child("tishiquan_head").position(), IsAt(60, 45));

    hints.addMoveHead(target, Vec2{300, 400});
    EXPECT_THAT(layer().child("move_head").worldPosition(), IsAt(10, 85));
    game().wait(2.95);
    EXPECT_LT(distance(layer().child("move_head").worldPosition(), {300, 400}), 1);
}

TEST_F(Hints, MarkersAreRemovedByTagAndArrowsOnlyAllAtOnce) {
    Node& untagged = addTarget();
    Node& tooth = addTarget(3);
    hints.addJianTouGuideHead(untagged);
    hints.addJianTouXiaGuideHead(untagged);
    hints.addJianTouDanGuideHead(tooth);
    hints.addJianTouDanXiaGuideHead(tooth);
    hints.addYuanGuideHead(tooth, 1);
    hints.addXuanZhuanGuideHead(tooth);
    hints.addParticleGuideHead(tooth, 1);
    // The untagged target takes nothing away, so all 7 markers stay; the tooth's tag 3 takes one,
    // which leaves 6.
    hints.removeGuideHead(untagged);
    EXPECT_EQ(layer().childCount(), 7);
    hints.removeGuideHead(tooth);
    EXPECT_EQ(layer().childCount(), 6);

    hints.addMoveHead(std::vector<Vec2>{{0, 0}, {50, 50}});
    hints.addCircleHead(tooth);
    game().wait(1);
    hints.removeCircleHead();
    hints.addClickHead(tooth, HEADPOSITION::Centre, true);
    hints.addClickHead(tooth, HEADPOSITION::Centre, false);
    EXPECT_EQ(layer().childCount(), 2);
}

TEST_F(Hints, TheTutorialShowsOneHintAtATimeAndSavesOnlyItsCheckpoints) {
    Node& target = addTarget();
    XinShouManager& tutorial = XinShouManager::getInstance();
    struct Case {
        int index;
        std::string textId;
        int saved;
    };
    // The cases run in this order on the same save. Step 7 leaves the stored 3 alone, and going
    // back to 6 then stores 6. Going from 4 straight to 7 shows that a new hint replaces the old
    // one, as the count stays 1.
    for (const Case& step : {Case{1, "xinshou1", 0},
                             {3, "", 3},
                             {4, "xinshou2", 3},
                             {7, "xinshou3", 3},
                             {6, "", 6},
                             {9, "", 9}}) {
        SCOPED_TRACE(step.index);
        tutorial.setXinShouIndex(step.index);
        tutorial.addStep(target);
        const bool hasHint = !step.textId.empty();
        EXPECT_EQ(store().getInt("xinshou"), step.saved);
        EXPECT_EQ(XinShouLayer::getInstance().childCount(), hasHint ? 1 : 0);
        EXPECT_EQ(hints.getClickHead(), hasHint);
        EXPECT_EQ(layer().z(), hasHint ? SceneZ::kHeadRaised : SceneZ::kHead);
        if (hasHint) {
            EXPECT_EQ(factsOf(game().node("duihua2/info")).text,
                      LanguageManager::getInstance().getInfo(step.textId));
        }
    }
}

} // namespace
} // namespace veltrow
