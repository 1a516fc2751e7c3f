#pragma once

#include "engine/scene/Node.h"
#include "framework/Design.h"

namespace veltrow {

/// Where a layout goes on the screen.
enum class ALIGNTYPE : int {
    None = 1,
    Centre = 2,
    BottomLeft = 3,
    TopLeft = 4,
    CentreLeft = 5,
    TopCentre = 6,
    BottomRight = 7,
    TopRight = 8,
    CentreRight = 9,
    BottomCentre = 10,
};

/// How a layout is scaled to the window.
enum class SCALETYPE : int {
    None = 1,
    Cover = 2,
    Fit = 3,
    Stretch = 4,
    FullWidth = 5,
    FullHeight = 6,
};

/// Loads layouts and fits them to the window. A layout that cannot be read is logged and comes as an empty
/// node.
class ReaderManager {
public:
    /// The action tag of a layout's timeline.
    static constexpr int kTimelineTag = 1101;

    static Owned<Node> getNodeFromStudio(std::string_view file, ALIGNTYPE align = ALIGNTYPE::None,
                                         SCALETYPE scale = SCALETYPE::None, Size design = kDesignSize);
    /// The same, playing its timeline.
    static Owned<Node> getActionNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                               bool loop, Size design = kDesignSize);
    /// The timeline alone, to be run under `kTimelineTag` on a node of the same layout.
    static Owned<Action> getActionFromStudio(std::string_view file, bool loop);
    /// For a screen being built to name a big popup of its own, whose pictures are then decoded behind the
    /// curtain and not in the frame that opens it.
    static void preload(std::string_view file) { getNodeFromStudio(file); }

    static void applyScale(Node& root, SCALETYPE scale, Size design = kDesignSize);
};

} // namespace veltrow
