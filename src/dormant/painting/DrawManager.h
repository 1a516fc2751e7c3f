#pragma once

#include "dormant/painting/DrawCopyManager.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

namespace veltrow {

/// The brush: paints one picture onto another of the same size along the finger's way.
/// A stroke is `onDrawBegan`, then `drawImage` at touch-down and at every move, then `onDrawEnd`.
class DrawManager : public DrawCopyManager {
public:
    static DrawManager& getInstance();

    void onDrawBegan(Vec2 point) { drawPoint_ = point; }
    /// One step, at a world point. The sprite shows the painting at every third step at most.
    void drawImage(Sprite* sprite, Vec2 point, const std::string& initFile, const std::string& drawFile,
                   DRAWTYPE type, int radius, bool isAuto);
    /// Shows what the stroke's last steps painted, which the every-third-step rule may have held back.
    void onDrawEnd();

    // Neither shows before a later step does.

    /// Restores a canvas.
    void clearDrawImage(const std::string& file) { initImageIcons_.reload(file, file); }
    /// Turns a whole canvas into the brush picture.
    void drawImageAll(const std::string& initFile, const std::string& drawFile) {
        initImageIcons_.reload(initFile, drawFile);
    }

    // The areas of a step, from points in the sprite's space.

    void decodeDrawImage(Vec2 from, Vec2 to);
    /// The disc under the finger.
    void decodePointVector(Vec2 point);
    /// One strip across a way that runs mostly up and down, or else mostly sideways.
    void decodeLineVector(Vec2 point, bool vertical);

private:
    void addRect(Vec2 centre, Vec2 reach, bool circle);
    void runPass();
    void refresh(Sprite& sprite);
    void show(Sprite& sprite);

    /// The stroke's previous point, in the world.
    Vec2 drawPoint_;
    /// The sprite of the last step, and whether it lags behind its picture.
    Handle<Sprite> canvas_;
    bool isBehind_ = false;
};

} // namespace veltrow
