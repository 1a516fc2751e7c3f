/*
 * Checks the handle that lets a finger move, turn and scale a target node. The shared manager puts
 * a handle on the target in one of three variants, and the tests then drag and read the target's
 * position, scale and rotation. The limits passed in are the corners of the area in which the
 * target may be moved.
 */
#include "app/ScreenManager.h"
#include "dormant/DormantTest.h"
#include "dormant/handle/SelectOperateManager.h"
#include "dormant/handle/SelectOperateView.h"

namespace veltrow {
namespace {

constexpr Vec2 kStart{300, 600};
constexpr Vec2 kLeftBottom{100, 100};
constexpr Vec2 kRightTop{600, 1000};

// Opens the target in a member initialiser, so it exists when the constructor body sizes it and
// centres it on kStart.
class SelectOperateTest : public DormantTest {
protected:
    SelectOperateTest() {
        target->setSize({80, 60});
        target->setAnchor({0.5f, 0.5f});
        target->setPosition(kStart);
    }

    std::size_t handleCount() { return findAll<SelectOperateView>(game().scene()).size(); }

    SelectOperateManager& handles = SelectOperateManager::getInstance();
    Handle<> target = open<Node>();
};

TEST_F(SelectOperateTest, ADragBesideTheTargetTurnsAndScalesIt) {
    // Offsets are from the target's centre. Going from 100 to 150 away gives 150 / 100 = 1.5,
    // while 300 / 100 and 40 / 100 are held at 2 and 0.5. Rotations are compared as they stand,
    // not brought into one range: 270 is a quarter turn anticlockwise, -270 a quarter turn
    // clockwise.
    const struct {
        Vec2 from, to;
        float scale, rotation;
    } drags[] = {{{100, 0}, {300, 0}, 2, 0},
                 {{100, 0}, {40, 0}, 0.5f, 0},
                 {{100, 0}, {0, 100}, 0.5f, 270},
                 {{0, -100}, {0, -150}, 1.5f, 0},
                 {{100, 100}, {120, -120}, 1.2f, -270}};
    handles.addSelectOperate(*target, kLeftBottom, kRightTop);
    EXPECT_NEAR(game().node<SelectOperateView>().box().size().width, 90, 0.01);
    for (const auto& drag : drags) {
        // Only the scale is put back between drags. The fourth drag expects rotation 0 right after
        // a turn to 270, so turns must not add up.
        target->setScale(1);
        finger().drag(kStart + drag.from, kStart + drag.to);
        EXPECT_NEAR(target->scale().x, drag.scale, 0.001);
        EXPECT_NEAR(target->rotation(), drag.rotation, 0.001);
        EXPECT_EQ(target->position(), kStart);
    }
}

TEST_F(SelectOperateTest, ATargetThatTouchedTheEdgeIsDeletedAtRelease) {
    handles.addSelectOperate(*target, kLeftBottom, kRightTop);
    // One unit inside the left limit of 100, so the target survives this release.
    finger().drag(kStart, {101, 500});
    EXPECT_EQ(target->position(), (Vec2{101, 500}));
    finger().down(*target);
    // Touching x = 100 once is enough: moving back inside does not save the target, which stays
    // hidden until the release destroys it.
    finger().move({100, 500});
    finger().move(kStart);
    EXPECT_FALSE(target->isVisible());
    finger().up();
    EXPECT_FALSE(target);
    // Must cope with a target that is already gone.
    handles.removeSelectOperate();
}

TEST_F(SelectOperateTest, EachVariantKeepsToItsOwnMoves) {
    handles.addSelectOperateNoMove(*target);
    finger().drag(kStart, kStart + Vec2{90, 0});
    EXPECT_EQ(target->scale().x, 1) << "no distance to compare with";
    finger().drag(kStart + Vec2{30, 0}, kStart + Vec2{90, 0});
    EXPECT_EQ(target->scale().x, 2);
    EXPECT_EQ(target->position(), kStart);

    handles.addSelectOperateNoScale(*target, kLeftBottom, kRightTop);
    // The same drag beside the target is made twice. It does nothing before the target itself has
    // been dragged, and afterwards it brings the target to the finger.
    finger().drag({500, 200}, {200, 200});
    EXPECT_EQ(target->position(), kStart);
    finger().drag(kStart, {400, 800});
    finger().drag({500, 200}, {200, 200});
    EXPECT_EQ(target->position(), (Vec2{200, 200}));
    EXPECT_EQ(target->scale().x, 2);
    EXPECT_EQ(target->rotation(), 0);
}

TEST_F(SelectOperateTest, AHandleGoesAtATapAtTheNextHandleAndAtASceneChange) {
    handles.addSelectOperate(*target, kLeftBottom, kRightTop);
    handles.addSelectOperateNoMove(*target);
    // Travel of 31 along one axis is a drag and keeps the handle. The next one, 30 along both
    // axes, is longer overall (about 42) yet counts as a tap, so each axis is judged by itself.
    finger().drag({500, 200}, {531, 200});
    EXPECT_EQ(handleCount(), 1U);
    finger().drag({500, 200}, {530, 170});
    EXPECT_EQ(handleCount(), 0U);

    handles.addSelectOperateNoScale(*target, kLeftBottom, kRightTop);
    game().step();
    ScreenManager::getInstance().changeScene(CURRENTSCENE::Logo);
    EXPECT_EQ(handleCount(), 0U);
}

} // namespace
} // namespace veltrow
