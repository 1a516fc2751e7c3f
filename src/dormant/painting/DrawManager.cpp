/*
 * Turns each step of a stroke into areas, paints them on the canvas image and passes that image to
 * the sprite from time to time. drawImage stores the settings first, because the areas depend on
 * radius, mode and isAuto. It then collects drawRects_, runs the mode's pass over them and ends in
 * refresh. onDrawBegan has to set drawPoint_ before the first step, or an automatic stroke would
 * run on from the last one's end.
 */
#include "dormant/painting/DrawManager.h"

namespace veltrow {
namespace {

/// How far a strip reaches along the way in copy mode. In the other modes overlaps would show.
constexpr float kCopyStripReach = 5;
constexpr int kStepsPerTexture = 3;

} // namespace

DrawManager& DrawManager::getInstance() {
    static DrawManager instance;
    return instance;
}

void DrawManager::drawImage(Sprite* sprite, Vec2 point, const std::string& initFile,
                            const std::string& drawFile, DRAWTYPE type, int radius, bool isAuto) {
    if (!sprite) {
        return;
    }
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(&getInitImageIcon(initFile));
    setDrawImage(&getDrawImageIcon(drawFile));

    drawRects_.clear();
    decodeDrawImage(pointOn(*sprite, drawPoint_), pointOn(*sprite, point));
    drawPoint_ = point;
    runPass();
    drawRects_.clear();
    refresh(*sprite);
}

void DrawManager::runPass() {
    switch (getDrawType()) {
    case DRAWTYPE::Copy:
        return drawCopyData();
    case DRAWTYPE::Cover:
        return drawCoverData();
    case DRAWTYPE::Clear:
        return drawClearData();
    }
}

void DrawManager::onDrawEnd() {
    if (isBehind_ && canvas_) {
        show(*canvas_);
    }
}

void DrawManager::refresh(Sprite& sprite) {
    canvas_ = sprite;
    isBehind_ = isBehind_ || isChanged_;
    setDrawLockNum(getDrawLockNum() + 1);
    // If each step paints, the first two are held back and the third shows. If the third paints
    // nothing, the count runs on and the next step that paints shows at once.
    if (getDrawLockNum() >= kStepsPerTexture && isChanged_) {
        show(sprite);
    }
}

void DrawManager::show(Sprite& sprite) {
    setDrawLockNum(0);
    showPixels(sprite, *getInitImage());
    isBehind_ = false;
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
    decodePointVector(to);
    if (!getIsAuto()) {
        return;
    }
    const Vec2 way = to - from;
    const bool vertical = wholeUnits(std::abs(way.x)) <= wholeUnits(std::abs(way.y));
    const float length = std::abs(vertical ? way.y : way.x);
    // One unit per strip along the longer axis: (0, 0) to (6, 3) has length 6, step (1, 0.5) and 7
    // strips. Below length 1 the step is zero, which avoids a division by 0 and leaves one strip
    // at `from`.
    const Vec2 step = length >= 1 ? way / length : Vec2{};
    for (int strip = 0; strip <= wholeUnits(length); ++strip) {
        decodeLineVector(from + step * static_cast<float>(strip), vertical);
    }
}

void DrawManager::decodePointVector(Vec2 point) {
    const auto radius = static_cast<float>(getRadius());
    addRect(point, {radius, radius}, true);
}

void DrawManager::decodeLineVector(Vec2 point, bool vertical) {
    const auto across = static_cast<float>(getRadius());
    // Copying a pixel twice changes nothing, but a second clear pass does: from 0 towards 100 it
    // goes to 40, then to 64.
    const float along = getDrawType() == DRAWTYPE::Copy ? kCopyStripReach : 0;
    addRect(point, vertical ? Vec2{across, along} : Vec2{along, across}, false);
}

void DrawManager::addRect(Vec2 centre, Vec2 reach, bool circle) {
    // The centre is stored besides the area because the disc test and cover mode measure their
    // distances from it.
    drawRects_.push_back(
        {PixelArea::around(centre, reach), wholeUnits(centre.x), wholeUnits(centre.y), circle});
}

} // namespace veltrow
