/*
 * Checks how popups share touches with the views below them, and how they open, close and drop in.
 * The counting views record each touch they receive, which shows who got a tap and who was passed
 * over.
 */
#include "app/UiLayer.h"
#include "framework/ListView.h"
#include "framework/SUIView.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

using Popup = TouchCounter<SUIView>;
constexpr Vec2 kMiddle{340, 600};

class PopupTest : public BlankScreenTest {
protected:
    PopupTest() { begin(); }

    UiLayer& layer() { return UiLayer::getInstance(); }
};

TEST_F(PopupTest, TouchesGoToTheNewestPopupThenListsThenTheScreen) {
    auto& list = showView<TouchCounter<ListView>>();
    const auto& screen = showView<TouchCounter<>>();
    Popup& older = layer().addSUINode(create<Popup>());
    Popup& newer = layer().addSUINode(create<Popup>());
    // The counts add up over the taps, so each tap must raise exactly one of them by one.
    const auto tap = [&] {
        finger().tap(kMiddle);
        return std::vector{newer.touches, older.touches, list.touches, screen.touches};
    };
    EXPECT_EQ(tap(), std::vector({1, 0, 0, 0}));
    // Switching off the views one after another lets the tap through to the next in line.
    newer.clearEvent(true);
    EXPECT_EQ(tap(), std::vector({1, 1, 0, 0}));
    older.clearEvent(true);
    EXPECT_EQ(tap(), std::vector({1, 1, 1, 0}));
    list.clearEvent(true);
    EXPECT_EQ(tap(), std::vector({1, 1, 1, 1}));

    screens().changeScene(CURRENTSCENE::None, false);
    // After a scene change the priorities start over, so a new popup gets -2 again however many
    // came before it.
    EXPECT_EQ(layer().addSUINode(create<Popup>()).listening()->priority, -2);
}

TEST_F(PopupTest, APopupOpensToItsOwnScaleAndLocksTouchesWhileItCloses) {
    auto made = create<Popup>();
    made->ui().setScale(0.8f);
    const Handle<Popup> popup = layer().addSUINode(std::move(made));
    // It opens in width only: the height has its final 0.8 from the start.
    EXPECT_EQ(popup->ui().scale(), (Vec2{0, 0.8f}));
    game().wait(0.5);
    EXPECT_EQ(popup->ui().scale(), (Vec2{0.8f, 0.8f}));

    Handle<Popup> next;
    // The callback adds the next popup once the old one has closed, so the tap in between must
    // reach neither.
    layer().removeSUINode(*popup, [&] { next = layer().addSUINode_XiaLuo(create<Popup>()); });
    finger().tap(kMiddle);
    EXPECT_EQ(popup->touches, 0);
    game().wait(0.5);
    EXPECT_FALSE(popup);
    finger().tap(kMiddle);
    // The new popup takes touches while it is still dropping, before it arrives at y = 0.
    EXPECT_EQ(next->touches, 1);
    EXPECT_GT(next->ui().y(), 0);
    game().wait(0.5);
    EXPECT_EQ(next->ui().y(), 0);
}

} // namespace
} // namespace veltrow
