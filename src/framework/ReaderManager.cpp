/*
 * Loads a layout, scales it to the window and then places it, optionally starting the timeline
 * stored in the same file. The order matters, because the placing works out the spare room from
 * the scale just set.
 */
#include "framework/ReaderManager.h"

#include "app/ScreenManager.h"
#include "engine/layout/LayoutReader.h"

namespace veltrow {
namespace {

void applyAlign(Node& root, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    // Room left beside the scaled layout: a window of 1000 and a design of 1280 at scale 0.5 leave
    // 360. It is negative where the layout is larger than the window, and a centred layout then
    // overhangs both sides equally.
    const Size spare{window.width - design.width * root.scale().x,
                     window.height - design.height * root.scale().y};
    // Three alignments move the anchor. The others keep the layout's own and share out the spare room.
    const auto pin = [&](Vec2 anchor) {
        root.setAnchor(anchor);
        root.setPosition(window.at(anchor));
    };
    switch (align) {
    case ALIGNTYPE::Centre:
        return pin({0.5f, 0.5f});
    case ALIGNTYPE::BottomRight:
        return pin({1, 0});
    case ALIGNTYPE::BottomCentre:
        return pin({0.5f, 0});
    case ALIGNTYPE::TopLeft:
        return root.setPosition(spare.at({0, 1}));
    case ALIGNTYPE::CentreLeft:
        return root.setPosition(spare.at({0, 0.5f}));
    case ALIGNTYPE::TopCentre:
        return root.setPosition(spare.at({0.5f, 1}));
    case ALIGNTYPE::TopRight:
        return root.setPosition(spare.at({1, 1}));
    case ALIGNTYPE::CentreRight:
        return root.setPosition(spare.at({1, 0.5f}));
    // `None` and `BottomLeft` both end here, at the origin.
    default:
        return root.setPosition({});
    }
}

} // namespace

void ReaderManager::applyScale(Node& root, SCALETYPE scale, Size design) {
    const ScreenManager& screen = ScreenManager::getInstance();
    const Vec2 stretch{screen.getScreenFullScaleX(design.width), screen.getScreenFullScaleY(design.height)};
    switch (scale) {
    case SCALETYPE::Cover:
        return root.setScale(screen.getScreenBigScale(design));
    case SCALETYPE::Fit:
        return root.setScale(screen.getScreenSmallScale(design));
    case SCALETYPE::Stretch:
        return root.setScale(stretch);
    // One axis' ratio is used for both, which keeps the proportions but may leave a gap or an
    // overhang on the other axis. `Stretch` fills both and distorts.
    case SCALETYPE::FullWidth:
        return root.setScale(stretch.x);
    case SCALETYPE::FullHeight:
        return root.setScale(stretch.y);
    // `None` keeps the scale that the layout was loaded with.
    default:
        return;
    }
}

Owned<Node> ReaderManager::getNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                             Size design) {
    Owned<Node> root = loadLayout(file);
    applyScale(*root, scale, design);
    applyAlign(*root, align, design);
    return root;
}

Owned<Node> ReaderManager::getActionNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                                   bool loop, Size design) {
    Owned<Node> root = getNodeFromStudio(file, align, scale, design);
    playTimeline(*root, file, loop, kTimelineTag);
    return root;
}

// Starts nothing: the caller owns the action and has to run it.
Owned<Action> ReaderManager::getActionFromStudio(std::string_view file, bool loop) {
    return loadTimeline(file, loop);
}

} // namespace veltrow
