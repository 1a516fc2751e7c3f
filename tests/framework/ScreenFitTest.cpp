/*
 * Loads one layout of 680 by 1210 and compares the box it ends up with against the box expected
 * for each pair of alignment and scaling. The scaling sets the size first; the alignment then
 * shares out the room left over, or the overhang.
 */
#include "framework/ReaderManager.h"
#include "support/GameTest.h"

namespace veltrow {
namespace {

struct Placement {
    ALIGNTYPE align;
    SCALETYPE scale;
    Rect box;
};

class ScreenFitTest : public GameTest {
protected:
    void expectPlacements(Size window, std::initializer_list<Placement> placements) {
        // The options have to be set before game() is called. Each placement loads the layout
        // afresh, so none inherits the scale of the one before.
        options.size = window;
        options.engineOnly = true;
        game();
        for (const auto& [align, scale, expected] : placements) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(align) << ", " << static_cast<int>(scale));
            const Rect box = ReaderManager::getNodeFromStudio("m_csb/zhuxinxi.csb", align, scale)->box();
            EXPECT_LT(distance(box.min, expected.min), 0.1f);
            EXPECT_LT(distance(box.max, expected.max), 0.1f);
        }
    }
};

TEST_F(ScreenFitTest, TheDesignSizeFillsTheWindow) {
    constexpr Rect kWindow = Rect::of(kDesignSize);
    expectPlacements(kDesignSize, {{ALIGNTYPE::Centre, SCALETYPE::Cover, kWindow},
                                   {ALIGNTYPE::BottomRight, SCALETYPE::Fit, kWindow},
                                   {ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth, kWindow}});
}

// The factors are 720 / 680 = 1.059 and 1600 / 1210 = 1.322. Fit takes the smaller: the height
// becomes 1281.2, and half of the spare 318.8 is 159.4. Cover takes the larger: the width becomes
// 899.2 and hangs over by 89.6 on each side. Unscaled, 40 by 390 is left over, so centring shifts
// by 20 or 195.
TEST_F(ScreenFitTest, ATallPhone) {
    expectPlacements({720, 1600}, {{ALIGNTYPE::Centre, SCALETYPE::Fit, {{0, 159.4f}, {720, 1440.6f}}},
                                   {ALIGNTYPE::Centre, SCALETYPE::Cover, {{-89.6f, 0}, {809.6f, 1600}}},
                                   {ALIGNTYPE::TopRight, SCALETYPE::Stretch, {{0, 0}, {720, 1600}}},
                                   {ALIGNTYPE::BottomLeft, SCALETYPE::None, {{0, 0}, {680, 1210}}},
                                   {ALIGNTYPE::TopLeft, SCALETYPE::None, {{0, 390}, {680, 1600}}},
                                   {ALIGNTYPE::CentreLeft, SCALETYPE::None, {{0, 195}, {680, 1405}}},
                                   {ALIGNTYPE::TopCentre, SCALETYPE::None, {{20, 390}, {700, 1600}}},
                                   {ALIGNTYPE::BottomRight, SCALETYPE::None, {{40, 0}, {720, 1210}}},
                                   {ALIGNTYPE::TopRight, SCALETYPE::None, {{40, 390}, {720, 1600}}},
                                   {ALIGNTYPE::CentreRight, SCALETYPE::None, {{40, 195}, {720, 1405}}}});
}

// Here the height is the tighter side: 1024 / 1210 = 0.846 makes the width 575.5. Filling the
// width takes 1.129 instead, and from the bottom edge the layout then runs out over the top.
TEST_F(ScreenFitTest, AWideTablet) {
    expectPlacements({768, 1024}, {{ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth, {{0, 0}, {768, 1366.6f}}},
                                   {ALIGNTYPE::BottomLeft, SCALETYPE::FullHeight, {{0, 0}, {575.5f, 1024}}},
                                   {ALIGNTYPE::TopCentre, SCALETYPE::Fit, {{96.3f, 0}, {671.7f, 1024}}}});
}

} // namespace
} // namespace veltrow
