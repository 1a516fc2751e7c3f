/*
 * Starts the game's visual effects on test nodes and checks where they end once enough time has
 * passed. Covered are node animations, full-screen effects, particle bursts, skeleton placement
 * and line drawing. Starting values are chosen so that a wrong end state shows, and the expected
 * ones follow from the target's own position and scale.
 */
#include "app/EffectLayer.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/DrawNode.h"
#include "engine/widget/ProgressBar.h"
#include "services/DrawLineManager.h"
#include "services/EffectManager.h"
#include "services/ParManager.h"
#include "services/SkelvoManager.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

using Effects = ServiceTest;

TEST_F(Effects, AnimationsComeToRestWhereTheyShould) {
    EffectManager& effects = EffectManager::getInstance();
    Node& squashed = addTarget();
    Node& jumper = addTarget();
    Node& dropped = addTarget();
    Node& left = addTarget();
    Node& right = addTarget();
    auto& bar = squashed.add<ProgressBar>();
    // These lie on either side of the boundary at 340. The left one leaves by 680 to the left, 339
    // - 680 = -341, and the right one the other way, 340 + 680 = 1020.
    left.setX(339);
    right.setX(340);
    effects.playToFlatToInit(squashed, 3, 3);
    game().wait(0.15);
    // The second squash interrupts the first after 0.15 seconds, and its own scale of 2, -2 must
    // win, the mirrored sign included.
    effects.playToFlatToInit(squashed, 2, -2);
    effects.playJump(jumper, 2);
    effects.addDiaoLuo(dropped, 80);
    // The fall begins at once from 80 above the resting place, 20 + 80 = 100, and ends back at 20.
    EXPECT_EQ(dropped.y(), 100);
    effects.removeToolEffect(left);
    effects.removeToolEffect(right);
    effects.playLoading(bar, 35);
    game().wait(1.1);
    EXPECT_THAT(squashed.scale(), IsAt(2, -2));
    EXPECT_THAT(jumper.position(), IsAt(10, 20));
    EXPECT_THAT(dropped.position(), IsAt(10, 20));
    EXPECT_EQ(left.x(), -341);
    EXPECT_EQ(right.x(), 1020);
    EXPECT_FALSE(right.isVisible());
    EXPECT_EQ(bar.percent(), 35);
}

TEST_F(Effects, ABlinkingNodeNeverReadsAsReadyAndATickStandsUpright) {
    Node& node = addTarget();
    node.setRotation(30);
    // The tick takes the opposite of the node's 30 degrees, so that the two cancel out.
    EXPECT_EQ(EffectManager::getInstance().addDuiGou(node).rotation(), -30);
    EffectManager::getInstance().playFade(node);
    game().wait(0.1);
    // Two seconds of waiting must time out: a fade that reached full opacity even briefly would
    // pass for a ready node.
    EXPECT_FALSE(game().waitUntil([&] { return node.opacity() == Node::kOpaque; }, 2));
}

TEST_F(Effects, FullScreenEffectsRemoveThemselves) {
    Node& node = addTarget();
    EffectManager& effects = EffectManager::getInstance();
    effects.addPrintScreen();
    effects.addZhuanChang();
    effects.addLabel("+5", {100, 100});
    effects.addPaoPaoPo(node);
    // Counting four here shows that each effect really started, so the zero below cannot come from
    // effects that never ran.
    EXPECT_EQ(EffectLayer::getInstance().childCount(), 4);
    game().wait(2.1);
    EXPECT_EQ(EffectLayer::getInstance().childCount(), 0);
}

TEST_F(Effects, EveryVariantOfEveryBurstExistsAndEnds) {
    Node& node = addTarget();
    ParManager& particles = ParManager::getInstance();
    // Repeating the calls gives different variants a chance to be drawn; a single round could miss
    // a broken one.
    for (int draw = 0; draw < 12; ++draw) {
        particles.addWanChengParticle(node, false);
        particles.addHuanZhuangParticle(node);
        particles.addHuanZhuangParticleBig(node, 0.2f);
    }
    // The false passed to addWanChengParticle must keep its sound silent.
    EXPECT_FALSE(events.heard("wancheng.mp3"));
    particles.addChuXianParticle(node);
    particles.addHuanZhuangParticleErHuan(node, {0, 0}, {1, 1});
    particles.addYanWuParticle(node, true);
    particles.addHuanZhuangNodeParticle(node);
    particles.addHuanRaoParticle(node);
    game().wait(6);
    // Bursts already removed are not visited; those still in the layer after six seconds must have
    // finished.
    for (const ParticleSystem* burst : findAll<ParticleSystem>(EffectLayer::getInstance())) {
        EXPECT_TRUE(burst->isFinished()) << burst->file();
    }
}

TEST_F(Effects, SkeletonsAreFittedAroundTheirCentre) {
    // The size is set before the game starts. Half of a width of 680 gives scale 0.5 and a centre
    // at x 170; y is three quarters of the height, 1210 * 0.75 = 907.5.
    options.size = {340, 1210};
    game();
    const auto view = SkelvoManager::getInstance().getActionNodeFromSkelvo(
        "yayi_mao_yan", ALIGNTYPE::TopCentre, SCALETYPE::Fit);
    EXPECT_THAT(view->scale(), IsAt(0.5, 0.5));
    EXPECT_THAT(view->position(), IsAt(170, 907.5));
}

TEST_F(Effects, ALineIsDrawnInItsParentsSpaceAndDiesWithIt) {
    Node& parent = addTarget();
    DrawLineManager& pen = DrawLineManager::getInstance();
    pen.addDraw(parent);
    pen.onDrawBegin({10, 20});
    pen.onDrawMove({30, 20}, 10, kWhite);
    pen.onDrawMoveZhiLine({50, 50}, 10, kWhite);
    // The second straight move replaces the first, so one line remains. It runs from the last free
    // point, (30, 20), to (110, 60). Less the parent's (10, 20) and halved for its scale, that is
    // (10, 0) to (50, 20).
    pen.onDrawMoveZhiLine({110, 60}, 10, kWhite);
    const auto& lines = game().node<DrawNode>().lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0].from, IsAt(10, 0));
    EXPECT_THAT(lines[0].to, IsAt(50, 20));

    parent.removeFromParent();
    game().step();
    // The pen is still used after its parent is gone; both calls must cope with that and leave no
    // DrawNode behind.
    pen.onDrawMoveZhiLine({0, 0}, 10, kWhite);
    pen.removeDraw();
    EXPECT_FALSE(game().find<DrawNode>());
}

} // namespace
} // namespace veltrow
