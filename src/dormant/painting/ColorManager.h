#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

namespace veltrow {

/// A point from which a fill has yet to spread.
struct DRAWCOLOR {
    int x = 0;
    int y = 0;
};

/// The colouring-book fill: recolours the touched region of one colour, and never a black outline.
/// Pixels are addressed as in Pixels.h, and the alpha of a given colour is ignored.
class ColorManager {
public:
    static ColorManager& getInstance();

    /// Starts on a new picture, which the sprite already shows.
    void addColorImage(Sprite& sprite, std::string_view file);

    /// Fills the region at a world point and shows the result.
    void drawColor(Vec2 worldPoint, Color colour);
    /// Forgiving: also fills the regions a little to each side of the point.
    void drawCircleColor(Vec2 worldPoint, Color colour);

    // The stages of a fill.

    /// Picks the colour to be replaced. False outside the picture and on black.
    bool onClickColor(int x, int y);
    /// Recolours and marks one pixel, if it is opaque and has the picked colour.
    bool drawImage(int x, int y, Color colour);
    /// Does that to all that can be reached from the four neighbours of `start`.
    void decodeDrawImage(Vec2 start, Color colour);
    /// Takes the marks off.
    void drawImageEnd();

private:
    bool fillFrom(Vec2 point, Color colour);
    void fillRun(DRAWCOLOR seed, Color colour, std::vector<DRAWCOLOR>& pending);
    void showResult();

    Image image_;
    Handle<Sprite> sprite_;
    /// Always opaque, so that only opaque pixels equal it.
    Color pickedColor_ = kBlack;
};

} // namespace veltrow
