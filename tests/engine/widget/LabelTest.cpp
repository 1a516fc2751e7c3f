/*
 * Tests text from bytes to pixels: decoding UTF-8, breaking lines, and drawing labels with
 * outlines and in tall pages. The first two are plain functions and need no engine; the label
 * tests take a screenshot and measure the box around the pixels of one colour.
 */
#include "engine/widget/Label.h"

#include "engine/EngineTest.h"
#include "engine/widget/TextWrap.h"

#include <algorithm>

namespace veltrow {
namespace {

using Lines = std::vector<std::u32string>;

TEST(TextWrapTest, BreaksWhereAReaderExpects) {
    // Each letter is one unit wide and a line holds five. The space at a break is dropped, and a
    // final newline adds no empty line. A full stop may not begin a line nor an opening bracket
    // end one, so a neighbour moves down with it.
    const std::vector<std::pair<std::u32string, Lines>> cases{
        {U"ab cd efg", {U"ab cd", U"efg"}},
        {U"abcdefghijk", {U"abcde", U"fghij", U"k"}},
        {U"a\r\n\nb\n", {U"a", U"", U"b"}},
        {U"一二三四五六", {U"一二三四五", U"六"}},
        {U"一二三四五。六", {U"一二三四", U"五。六"}},
        {U"一二三四《五》", {U"一二三四", U"《五》"}},
        {U"一二三abc", {U"一二三", U"abc"}},
    };
    const auto oneUnitEach = [](char32_t) { return 1.0f; };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(wrapText(text, 5, oneUnitEach), lines);
    }
    // Even a letter wider than the line gets a line to itself, or wrapping would never get on.
    EXPECT_EQ(wrapText(U"ab", 0.5f, oneUnitEach), (Lines{U"a", U"b"}));
}

TEST(TextWrapTest, BadBytesAreReplacedAndTheRestSurvives) {
    // Each bad byte becomes one U+FFFD, and the letter after a broken sequence is kept. The last
    // two cases are an overlong zero and a surrogate, which UTF-8 forbids although their bit
    // patterns fit.
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"aé牙😀", U"aé牙😀"},
        {"a\xE7\x89", U"a\uFFFD\uFFFD"},
        {"\xE7z\xFFz", U"\uFFFDz\uFFFDz"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, letters] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), letters);
    }
}

class LabelTest : public EngineTest {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kBlue{0, 0, 255};

    /// The box around the screen's pixels of that colour.
    static Rect inkOf(Color color) {
        const Image shot = engine().screenshot();
        // Starts inside out, with the minimum at the far corner, so the first matching pixel sets
        // both ends. Without a match it stays that way.
        Rect box{shot.size().at({1, 1}), {}};
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Exact equality leaves out the blended pixels along the edges of letters, one
                // reason for the tolerances in the tests.
                if (shot.at(x, y) == color) {
                    const Vec2 p{static_cast<float>(x), static_cast<float>(shot.height() - y)};
                    box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)},
                           {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
                }
            }
        }
        return box;
    }
};

TEST_F(LabelTest, IsAlignedInItsAreaAndOutlinedAllRound) {
    auto& label =
        scene().add<Label>("国", Lettering{.fontSize = 60, .outlineColor = kBlue, .outlineWidth = 5});
    label.setColor(kRed);
    label.setPosition({300, 600});
    label.setTextArea({400, 400});
    EXPECT_LT(distance(inkOf(kRed).centre(), {300, 600}), 6);
    EXPECT_LT(distance(inkOf(kBlue).min, inkOf(kRed).min - Vec2{5, 5}), 2.5f);
    EXPECT_LT(distance(inkOf(kBlue).max, inkOf(kRed).max + Vec2{5, 5}), 2.5f);

    label.setAlignment(TextAlign::Left, TextVAlign::Top);
    label.setColor(kWhite);
    // The area reaches from x 100 to 500 with its top at 800. A letter 60 wide at the left edge
    // has its middle at 130.
    EXPECT_LT(distance(inkOf(kWhite).centre(), {130, 765}), 6);
}

TEST_F(LabelTest, APageTallerThanAnyTextureShowsToItsEnd) {
    std::string page;
    for (int i = 0; i < 400; ++i) {
        page += "保护牙齿 keep your teeth clean. ";
    }
    auto& label = scene().add<Label>(page, Lettering{.fontSize = 40});
    // With the anchor at the lower left, the page ends at the bottom of the screen and its
    // beginning runs off the top. White near y 0 therefore means that the last line was drawn.
    label.setAnchor({});
    // A height of 0 lets the label grow with its text.
    label.setTextArea({640, 0});
    EXPECT_GT(label.size().height, Image::kLargestSide);
    EXPECT_EQ(label.size().height, label.textSize().height);
    EXPECT_LE(label.textSize().width, 640);
    EXPECT_LT(inkOf(kWhite).min.y, 20);
}

} // namespace
} // namespace veltrow
