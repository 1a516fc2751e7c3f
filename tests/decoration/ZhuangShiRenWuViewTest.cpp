/*
 * Checks that the tallest hat stays on the screen and off the coin badge and the buttons, for each
 * patient on ten combinations of screen shape and banner. The hat is found by measuring the
 * pictures on the figure, then put on by touch, and its box is compared with the panels on the
 * outfit screen and again on the show screen. Hat numbers serve as cell number, node tag and part
 * of the save key alike, so the three must stay in step.
 */
#include "decoration/ZhuangShiRenWuView.h"
#include "app/ZhuXinXiView.h"
#include "support/DecorationTest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace veltrow {
namespace {

constexpr int kHats = 8;
constexpr std::array<std::string_view, 3> kHatLayers{"maozihou", "maoziqian1", "maoziqian2"};

Rect unionOf(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// The box around the pictures of the hats on the figure that pass the test, shown or not.
std::optional<Rect> hatBox(const ZhuangShiRenWuView& figure, const std::function<bool(const Node&)>& wanted) {
    // Stays empty until a part passes the test, so a figure without a matching part gives no box
    // rather than one at the origin.
    std::optional<Rect> box;
    for (std::string_view layer : kHatLayers) {
        for (const Node& part : figure.ui().child(layer).children()) {
            if (wanted(part)) {
                // The first part sets the box and later ones widen it, since one hat can have
                // parts on several layers, behind and before the head.
                box = box ? unionOf(*box, part.worldBox()) : part.worldBox();
            }
        }
    }
    return box;
}

Rect boxOfHat(const ZhuangShiRenWuView& figure, int hat) {
    // The figure must have at least one part with this tag, as the optional is read without a
    // check. Hidden parts count, so a hat can be measured before it is worn.
    return *hatBox(figure, [hat](const Node& part) { return part.tag() == hat; });
}

int tallestHat(const ZhuangShiRenWuView& figure) {
    int tallest = 1;
    for (int hat = 2; hat <= kHats; ++hat) {
        // Compares upper edges in world units. On a tie the lower number stays, because only a
        // strictly higher edge replaces it.
        tallest = boxOfHat(figure, hat).max.y > boxOfHat(figure, tallest).max.y ? hat : tallest;
    }
    return tallest;
}

/// What stays on top of the screen: the coin badge and the shown buttons of the bar.
std::vector<const Node*> panels(const HeadlessGame& game) {
    std::vector<const Node*> found{findAny(game.node<ZhuXinXiView>(), "jinbi")};
    for (const Node* button : descendants(ButtonLayer::getInstance())) {
        // Buttons without any width are left out, since they cover nothing that a hat could run
        // into.
        if (button->isShown() && button->worldBox().size().width > 0) {
            found.push_back(button);
        }
    }
    return found;
}

/// Every patient in the tallest hat on a screen of one shape, with or without a banner.
class TallestHat : public DecorationTest, public testing::WithParamInterface<std::tuple<Size, bool>> {
protected:
    // Runs before the game starts, so the save already holds all eight hats as open. A tap on a
    // cell then puts the hat on without coins or a video.
    TallestHat() {
        options.size = std::get<Size>(GetParam());
        for (int hat = 1; hat <= kHats; ++hat) {
            options.saved.emplace("zhuangshipinicon_zhuangshi_maozi_" + std::to_string(hat) + "_open", true);
        }
    }

    /// Dresses the patient in the tallest hat by touch and leads on to the show screen.
    void dressAndShow(int patient) {
        decorate(GAME_STEP::ZhuangShiOutfit, patient);
        // Measured anew for each patient, because the hats may sit differently on each figure.
        const int hat = tallestHat(game().node<ZhuangShiRenWuView>());
        tapTool("maozi");
        tapCell(hat);
        tap("fanhui", 1);
        // A failed ASSERT leaves this method but not the loop that calls it, so the remaining
        // patients are still tried.
        ASSERT_TRUE(next().isShown());
        expectClearOfPanels(hat, "decoration");
        tapNext(0);
        // Something with a close button comes up between the two screens and has to be closed
        // before the show goes on.
        ASSERT_TRUE(game().waitUntil([&] { return game().find("btn_close"); }));
        game().wait(1);
        tap("btn_close", 0);
        ASSERT_TRUE(game().waitUntil([&] { return next().isShown() && game().shows("paizhao"); }));
        // The buttons have to come to rest first, or their boxes would be measured on the way.
        game().wait(kSlideSeconds);
        expectClearOfPanels(hat, "show");
    }

    void expectClearOfPanels(int tallest, std::string_view screen) {
        const auto& figure = game().node<ZhuangShiRenWuView>();
        const Rect worn = boxOfHat(figure, tallest);
        // The box of all shown parts must equal the box of the tallest hat. This proves that the
        // tap put on the hat that was measured, without which the checks below would say nothing.
        ASSERT_EQ(hatBox(figure, [](const Node& part) { return part.isShown(); }), worn) << screen;
        const Rect screenBox = Rect::of(windowSize());
        EXPECT_TRUE(screenBox.contains(worn.min) && screenBox.contains(worn.max))
            << screen << ": the hat reaches " << worn.max.y;
        for (const Node* panel : panels(game())) {
            EXPECT_FALSE(worn.intersects(panel->worldBox()))
                << screen << ": the hat reaches " << worn.max.y << ", " << panel->name() << " starts at "
                << panel->worldBox().min.y;
        }
    }
};

TEST_P(TallestHat, StaysClearOfTheCoinsAndTheButtons) {
    if (std::get<bool>(GetParam())) {
        game().loadBanner();
    }
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        dressAndShow(patient);
    }
}

// Names a case by its shape, such as 720x1600 or 720x1600Banner. Test names must be unique and may
// hold only letters, digits and underscores, so the size is written without a decimal point.
std::string shapeName(const testing::TestParamInfo<std::tuple<Size, bool>>& info) {
    const Size size = std::get<Size>(info.param);
    return std::to_string(static_cast<int>(size.width)) + "x" +
           std::to_string(static_cast<int>(size.height)) + (std::get<bool>(info.param) ? "Banner" : "");
}

// Five sizes, each without and with a banner, make ten cases.
INSTANTIATE_TEST_SUITE_P(OnPhonesAndTablets, TallestHat,
                         testing::Combine(testing::Values(Size{680, 1210}, Size{720, 1600}, Size{800, 1280},
                                                          Size{768, 1024}, Size{1536, 2048}),
                                          testing::Bool()),
                         shapeName);

} // namespace
} // namespace veltrow
