/*
 * Flood-fills a picture held in memory and hands its pixels to the sprite. fillFrom picks the
 * colour under a point, then decodeDrawImage works through a stack of seeds, which fillRun widens
 * to whole runs before seeding the rows on both sides. Filled pixels carry a marked alpha until
 * drawImageEnd. addColorImage has to come first, as without a sprite nothing is filled.
 */
#include "dormant/painting/ColorManager.h"

#include "dormant/painting/Pixels.h"

#include <bit>

namespace veltrow {
namespace {

constexpr std::uint8_t kSolid = 255;
/// The alpha of a pixel that the running fill has recoloured, which keeps it from being entered again.
constexpr std::uint8_t kFilled = 254;

constexpr Vec2 kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Vec2 kCircleSeeds[] = {{0, 0}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}};

constexpr Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

/// One comparison in place of four: a fill makes millions.
bool same(Color a, Color b) {
    // bit_cast compiles only while Color is exactly four bytes.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// Adds one seed for each run of that colour between two places of row y.
void seedRow(Image& image, int y, int left, int right, Color wanted, std::vector<DRAWCOLOR>& pending) {
    const Color* row = pixelAt(image, 0, y);
    // A row outside the picture is null and gives no seeds. If 3, 4 and 6 match between 3 and 7,
    // the seeds are 3 and 6.
    for (int x = left; row && x <= right; ++x) {
        if (same(row[x], wanted)) {
            pending.push_back({x, y});
            while (x < right && same(row[x + 1], wanted)) {
                ++x;
            }
        }
    }
}

} // namespace

ColorManager& ColorManager::getInstance() {
    static ColorManager instance;
    return instance;
}

void ColorManager::addColorImage(Sprite& sprite, std::string_view file) {
    image_ = loadPixels(file);
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 worldPoint, Color colour) {
    if (sprite_ && fillFrom(pointOn(*sprite_, worldPoint), colour)) {
        showResult();
    }
}

void ColorManager::drawCircleColor(Vec2 worldPoint, Color colour) {
    if (!sprite_) {
        return;
    }
    for (const Vec2 offset : kCircleSeeds) {
        // The marks stay on between the five fills, so a seed that lands in an area just filled
        // finds no marked pixel to spread to.
        fillFrom(pointOn(*sprite_, worldPoint) + offset, colour);
    }
    showResult();
}

bool ColorManager::fillFrom(Vec2 point, Color colour) {
    if (!onClickColor(wholeUnits(point.x), wholeUnits(point.y))) {
        return false;
    }
    decodeDrawImage(point, colour);
    return true;
}

void ColorManager::showResult() {
    showPixels(*sprite_, image_);
    drawImageEnd();
}

bool ColorManager::onClickColor(int x, int y) {
    const Color* pixel = pixelAt(image_, x, y);
    // Alpha is left out of the test, so a transparent black pixel is refused like an outline.
    if (!pixel || withAlpha(*pixel, kSolid) == kBlack) {
        return false;
    }
    pickedColor_ = withAlpha(*pixel, kSolid);
    return true;
}

bool ColorManager::drawImage(int x, int y, Color colour) {
    Color* pixel = pixelAt(image_, x, y);
    if (!pixel || *pixel != pickedColor_) {
        return false;
    }
    *pixel = withAlpha(colour, kFilled);
    return true;
}

void ColorManager::decodeDrawImage(Vec2 start, Color colour) {
    std::vector<DRAWCOLOR> pending;
    for (const Vec2 offset : kNeighbours) {
        // The start itself is not seeded. If it is opaque, it gets filled as part of a neighbour's
        // run or from the next row.
        pending.push_back({wholeUnits(start.x + offset.x), wholeUnits(start.y + offset.y)});
    }
    while (!pending.empty()) {
        const DRAWCOLOR seed = pending.back();
        pending.pop_back();
        fillRun(seed, colour, pending);
    }
}

// Row by row rather than pixel by pixel, which lets a whole screen be filled within a frame.
void ColorManager::fillRun(DRAWCOLOR seed, Color colour, std::vector<DRAWCOLOR>& pending) {
    // Also drops a seed whose pixel another run has filled in the meantime.
    if (!drawImage(seed.x, seed.y, colour)) {
        return;
    }
    Color* row = pixelAt(image_, 0, seed.y);
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && same(row[left - 1], pickedColor_)) {
        --left;
    }
    while (right + 1 < image_.width() && same(row[right + 1], pickedColor_)) {
        ++right;
    }
    // With matches from 3 to 7 and a seed at 5, left is 3 and right is 7; the end given to fill is
    // 8, one past the run.
    std::fill(row + left, row + right + 1, withAlpha(colour, kFilled));
    seedRow(image_, seed.y - 1, left, right, pickedColor_, pending);
    seedRow(image_, seed.y + 1, left, right, pickedColor_, pending);
}

void ColorManager::drawImageEnd() {
    for (Color& pixel : image_.pixels()) {
        // A marked pixel can't equal the opaque pickedColor_, so with the marks left on, a region
        // could not be coloured a second time.
        if (pixel.a == kFilled) {
            pixel.a = kSolid;
        }
    }
}

} // namespace veltrow
