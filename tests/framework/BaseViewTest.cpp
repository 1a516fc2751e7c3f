/*
 * Checks which touch points count as hits on a node, given its visibility and opacity, its
 * parent's, and the size of the screen.
 */
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

using BaseViewTest = BlankScreenTest;

TEST_F(BaseViewTest, HitsNeedAShownNodeThatIsNotAtOpacityZero) {
    begin();
    Node& parent = showView<BaseView>();
    Node& target = addSquare(parent, "target", {200, 200});
    constexpr Vec2 kEdge{250, 200};

    target.setOpacity(1);
    // A parent's opacity of 0 does not stop a hit, whereas a hidden parent does.
    parent.setOpacity(0);
    EXPECT_TRUE(BaseView::getIsClickNode(target, kEdge));
    parent.setVisible(false);
    EXPECT_FALSE(BaseView::getIsClickNode(target, kEdge));
    parent.setVisible(true);
    target.setOpacity(0);
    EXPECT_FALSE(BaseView::getIsClickNode(target, kEdge));
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, kEdge));
}

TEST_F(BaseViewTest, OnlyTheForgivingSquareGrowsWithTheScreen) {
    options.size = kDesignSize * 2;
    begin();
    const Node& target = addSquare(showView<BaseView>(), "target", {200, 200});
    // On the doubled screen the square's 50 reaches 100 to each side, edge included. The circle
    // ends short of 25.
    EXPECT_TRUE(BaseView::getIsClickNodeRect(target, {300, 200}, 50));
    EXPECT_FALSE(BaseView::getIsClickNodeRect(target, {301, 200}, 50));
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(&target, {224, 200}, 50));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(&target, {225, 200}, 50));
}

} // namespace
} // namespace veltrow
