/*
 * Checks three tools that change a picture's pixels and show the result on a sprite: filling a
 * region with a colour, biting holes, and painting with a brush. Tests save small images as files,
 * hand their paths to the shared managers and read the pixels back from the sprite's texture or
 * the brush's own image. The managers are singletons that keep their working image between calls,
 * so tests load or clear it before starting on a new case. The brush does not show each step at
 * once, which is why some checks count steps.
 */
#include "dormant/painting/ColorManager.h"
#include "dormant/painting/DrawManager.h"
#include "dormant/painting/EatManager.h"
#include "engine/EngineTest.h"
#include "engine/render/Texture.h"

#include <limits>
#include <set>

namespace veltrow {
namespace {

using Rows = std::vector<std::string>;

constexpr Color kRed{255, 0, 0};
constexpr Color kBrush{200, 200, 200};
const std::map<char, Color> kLegend{
    {'.', kWhite}, {'#', kBlack}, {'r', kRed}, {'b', {0, 0, 255}}, {'~', {255, 255, 255, 128}}};

class PaintingTest : public EngineTest {
protected:
    // With the anchor at zero the sprite's own corner is the origin of its picture. The reference
    // is already bound here, since member initialisers run before the constructor's body.
    PaintingTest() { sprite.setAnchor({}); }

    std::string save(const Image& image) {
        // Each picture gets a new number and so a path of its own, which keeps one case from
        // overwriting the file of another.
        std::string path = folder.file(std::to_string(++files_) + ".png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    /// Returns the picture's file.
    std::string show(const Image& image) {
        std::string path = save(image);
        sprite.setPicture(path);
        return path;
    }

    static Image imageOf(const Rows& rows) {
        // Takes the width from the first row, so there must be at least one row and all must be
        // equally long. A letter missing from the legend throws.
        Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.at(x, y) = kLegend.at(rows[y][x]);
            }
        }
        return image;
    }

    /// What the sprite shows, in the legend's letters.
    Rows shownRows() const {
        const Image image = sprite.texture()->image();
        // A pixel whose colour is not in the legend stays a question mark and so fails the
        // comparison visibly.
        Rows rows(image.height(), std::string(image.width(), '?'));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                Color pixel = image.at(x, y);
                pixel.a =
                    pixel.a == 254 ? 255 : pixel.a; // A texture is made before the fill's marks come off.
                for (const auto& [letter, colour] : kLegend) {
                    if (pixel == colour) {
                        rows[y][x] = letter;
                    }
                }
            }
        }
        return rows;
    }

    long shownCount(Color colour) const {
        const Image image = sprite.texture()->image();
        // Counts exact matches, alpha included, so blended pixels are left out.
        return std::ranges::count(image.pixels(), colour);
    }

    Sprite& sprite = scene().add<Sprite>();
    ColorManager& fill = ColorManager::getInstance();
    DrawManager& brush = DrawManager::getInstance();

private:
    int files_ = 0;
};

TEST_F(PaintingTest, AFillRecoloursTheTouchedRegionAndNothingElse) {
    // Touches count y upwards from the bottom, and fractions are dropped. In a picture of three
    // rows y 3 is the top row and y 1 the bottom one; y 0.9 becomes 0 and lies below the picture.
    // A region of a single pixel stays as it is, and so does a touched outline.
    const struct {
        const char* what;
        Rows before;
        Vec2 touch;
        Rows after;
    } cases[] = {
        {"winds round corners", {"...#.", ".#.#.", ".#..."}, {0, 1}, {"rrr#r", "r#r#r", "r#rrr"}},
        {"does not wrap or leak diagonally", {"#..", ".#.", "..#"}, {2, 3}, {"#rr", ".#r", "..#"}},
        {"stops at other colours and soft pixels", {".b..~."}, {2.9f, 1.9f}, {".brr~."}},
        {"a lone pixel", {"bbb", "b.b", "bbb"}, {1, 2}, {"bbb", "b.b", "bbb"}},
        {"the same colour", {"rr"}, {0, 1}, {"rr"}},
        {"an outline", {"##"}, {0, 1}, {"##"}},
        {"below the picture", {".."}, {0, 0.9f}, {".."}},
        {"right of the picture", {"..", ".."}, {2, 2}, {"..", ".."}},
    };
    for (const auto& each : cases) {
        // Loads a new picture for each case, so that no colour is left over from the one before.
        fill.addColorImage(sprite, show(imageOf(each.before)));
        fill.drawColor(each.touch, kRed);
        EXPECT_EQ(shownRows(), each.after) << each.what;
    }
}

TEST_F(PaintingTest, AForgivingFillReachesAcrossAnOutlineAndCanBeFilledOver) {
    fill.addColorImage(sprite, show(imageOf({"..#........#..#.."})));
    // Column 11 is the outline itself. The fill reaches the region at columns 0 and 1, ten or
    // eleven columns away, but neither the wide gap beside the line nor the small one at 12 and
    // 13.
    fill.drawCircleColor({11, 1}, kRed);
    EXPECT_EQ(shownRows(), Rows{"rr#........#..#.."});
    // From column 5 the touched gap is filled, and so are columns 15 and 16, again ten or eleven
    // away.
    fill.drawCircleColor({5, 1}, kRed);
    // Works on the same image without loading it again: a region already red can be turned blue.
    fill.drawColor({0, 1}, kLegend.at('b'));
    EXPECT_EQ(shownRows(), Rows{"bb#rrrrrrrr#..#rr"});
}

TEST_F(PaintingTest, BitesComeInFourShapesAndLastUntilCleared) {
    EatManager& eater = EatManager::getInstance();
    const std::string cake = show(Image(100, 100, kWhite));
    std::set<long> holes;
    // The shape varies from bite to bite, so many are taken and their sizes gathered in a set. At
    // radius 10 the disc has 305 pixels, the square 21 by 21 and the wide one 41 by 21. The tall
    // one would be 21 by 41, but with its centre 10 below the top edge it loses ten rows and keeps
    // 31.
    for (int bite = 0; bite < 40; ++bite) {
        // Restores the whole cake, so that each count holds one bite alone.
        eater.clearEatImage();
        eater.onEat(sprite, cake, {.location = {50, 90}}, 10);
        holes.insert(shownCount(kClear));
    }
    // The tall one is cut off by the picture's top edge.
    EXPECT_EQ(holes, (std::set<long>{305, 21 * 21, 41 * 21, 21 * 31}));
    const long before = shownCount(kClear);
    // Not cleared this time, so the hole adds to the last one. The bites lie 70 apart and cannot
    // overlap, so even the smallest shape adds its full 305.
    eater.onEat(sprite, cake, {.location = {50, 20}}, 10);
    EXPECT_GE(shownCount(kClear), before + 305);
}

TEST_F(PaintingTest, EachBrushModeMixesByItsOwnRule) {
    // Copy paints at full strength at distance 9 and nothing at 10. Cover fades evenly: at 9 of 10
    // a tenth of 200 is left, which is 20. At distance 5 each Clear step goes four tenths of the
    // way to 200, giving 80, 128 and 156, and one automatic step equals two of these.
    const struct {
        DRAWTYPE mode;
        int radius, steps;
        bool isAuto;
        int fromCentre, level;
    } cases[] = {
        {DRAWTYPE::Copy, 10, 1, false, 9, 200},  {DRAWTYPE::Copy, 10, 1, false, 10, 0},
        {DRAWTYPE::Cover, 10, 1, false, 0, 200}, {DRAWTYPE::Cover, 10, 1, false, 9, 20},
        {DRAWTYPE::Cover, 0, 1, true, 0, 0},     {DRAWTYPE::Clear, 10, 1, false, 5, 80},
        {DRAWTYPE::Clear, 10, 3, false, 5, 156}, {DRAWTYPE::Clear, 10, 1, true, 5, 128},
    };
    const std::string canvas = show(Image(40, 40, kBlack));
    const std::string paint = save(Image(40, 40, kBrush));
    for (const auto& each : cases) {
        brush.clearDrawImage(canvas);
        brush.onDrawBegan({20, 20});
        for (int step = 0; step < each.steps; ++step) {
            brush.drawImage(&sprite, {20, 20}, canvas, paint, each.mode, each.radius, each.isAuto);
        }
        // Read from the brush's own image, because a single step does not reach the sprite yet.
        const Color pixel = *pixelAt(*brush.getInitImage(), 20 + each.fromCentre, 20);
        EXPECT_EQ(pixel.g, each.level) << "case " << &each - cases;
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST_F(PaintingTest, AStrokeCanFillItsGapsAndShowsAtEveryThirdStep) {
    const std::string canvas = show(Image(100, 100, kBlack));
    const std::string paint = save(Image(100, 100, kBrush));
    const auto step = [&](Vec2 to, bool isAuto) {
        brush.drawImage(&sprite, to, canvas, paint, DRAWTYPE::Copy, 3, isAuto);
    };
    brush.onDrawBegan({10, 10});
    // An automatic step paints the whole way from the last point: from (10, 10) to (70, 30) it
    // passes (40, 20), and on to (50, 90) it passes (60, 60), both checked below.
    step({70, 30}, true);
    step({50, 90}, true);
    // Lies off the canvas and does not count as a step, so nothing is shown until the next one
    // lands.
    step({-50, -50}, false);
    EXPECT_EQ(shownCount(kBrush), 0) << "the third step missed the canvas";
    // Not automatic, so just the spot itself is painted. The straight way from (-50, -50) passes
    // close to (2, 70), which must stay black.
    step({10, 90}, false);
    Image shown = sprite.texture()->image();
    EXPECT_EQ(*pixelAt(shown, 40, 20), kBrush);
    EXPECT_EQ(*pixelAt(shown, 60, 60), kBrush);
    EXPECT_EQ(*pixelAt(shown, 40, 30), kBlack);
    EXPECT_EQ(*pixelAt(shown, 2, 70), kBlack);

    brush.drawImageAll(canvas, paint);
    // The count towards the next showing starts again, so two steps leave the sprite as it was and
    // the third brings up the fully painted canvas.
    step({50, 50}, false);
    step({50, 50}, false);
    EXPECT_LT(shownCount(kBrush), 100 * 100);
    step({50, 50}, false);
    EXPECT_EQ(shownCount(kBrush), 100 * 100);
}

TEST_F(PaintingTest, ALiftedFingerShowsTheWholeStroke) {
    const std::string canvas = show(Image(100, 100, kBlack));
    const std::string paint = save(Image(100, 100, kBrush));
    const auto shownAt = [&](int x, int y) {
        Image shown = sprite.texture()->image();
        return *pixelAt(shown, x, y);
    };
    const auto stroke = [&](std::initializer_list<Vec2> points) {
        brush.onDrawBegan(*points.begin());
        // The first point is painted too, although it is also where the stroke begins.
        for (const Vec2 point : points) {
            brush.drawImage(&sprite, point, canvas, paint, DRAWTYPE::Copy, 3, true);
        }
        brush.onDrawEnd();
    };
    const Texture* blank = sprite.texture().get();
    // Two steps are too few to be shown by themselves, so the end of the stroke has to bring them
    // to the sprite.
    stroke({{10, 10}, {40, 10}});
    EXPECT_EQ(shownAt(40, 10), kBrush) << "the stroke's end was held back";
    EXPECT_EQ(shownAt(40, 50), kBlack);
    EXPECT_NE(sprite.texture().get(), blank);

    const Texture* shown = sprite.texture().get();
    // With nothing waiting to be shown, lifting the finger must keep the very same texture object;
    // the stroke beside the canvas must do so as well.
    brush.onDrawEnd();
    stroke({{-50, -50}});
    EXPECT_EQ(sprite.texture().get(), shown) << "nothing new to show";

    // The third point shows itself, the fourth has to wait for the finger to be lifted.
    stroke({{40, 50}, {40, 80}, {60, 80}, {60, 90}});
    EXPECT_EQ(shownAt(60, 90), kBrush);

    brush.onDrawBegan({10, 10});
    brush.drawImage(&sprite, {10, 60}, canvas, paint, DRAWTYPE::Copy, 3, true);
    // The sprite leaves the scene while a step is still waiting to be shown. The late end of the
    // stroke has to cope with that.
    sprite.removeFromParent();
    steps(1);
    brush.onDrawEnd();
}

TEST_F(PaintingTest, MissingPicturesOtherSizesAndFarPointsDoNoHarm) {
    const std::string canvas = show(Image(20, 20, kWhite));
    const std::string smaller = save(Image(20, 5, kBrush));
    const float infinity = std::numeric_limits<float>::infinity();
    for (const std::string& file : {std::string("absent.png"), canvas}) {
        fill.addColorImage(sprite, file);
        // Covers coordinates beyond the range of int, infinity and a value that is not a number,
        // none of which may be turned into a pixel position unchecked.
        for (const Vec2 point : {Vec2{10, 10}, {3e9f, -1e30f}, {-infinity, 5}, {5, std::nanf("")}}) {
            fill.drawCircleColor(point, kRed);
            EatManager::getInstance().onEat(sprite, file, {.location = point},
                                            std::numeric_limits<int>::max());
            for (const DRAWTYPE mode : {DRAWTYPE::Cover, DRAWTYPE::Clear, DRAWTYPE::Copy}) {
                brush.drawImage(&sprite, point, file, "absent.png", mode, 100, true);
                // The paint has 5 rows and the canvas 20, so there is paint for just part of the
                // canvas.
                brush.drawImage(&sprite, {10, 10}, file, smaller, mode, 100, true);
            }
        }
        // The canvas was shown at the start, so the size must hold in the round with the absent
        // file as well.
        EXPECT_EQ(sprite.size(), (Size{20, 20}));
    }
    // The last round ends with Copy at a radius that covers the whole canvas, so exactly the 100
    // pixels that the smaller paint has are in its colour.
    EXPECT_EQ(std::ranges::count(brush.getInitImage()->pixels(), kBrush), 20 * 5);
    EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("absent.png")));
}

} // namespace
} // namespace veltrow
