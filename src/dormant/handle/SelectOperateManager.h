#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

/// Puts a handle on a node, with which one finger moves, turns and scales it. At most one handle is shown.
class SelectOperateManager {
public:
    static SelectOperateManager& getInstance();

    /// A node that is dropped outside the box, given in its parent's space, is deleted.
    void addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop);
    /// Only turns and scales.
    void addSelectOperateNoMove(Node& node);
    /// Only moves.
    void addSelectOperateNoScale(Node& node, Vec2 leftBottom, Vec2 rightTop);

    /// Removes the handle, if one is shown. Called by the scene change.
    void removeSelectOperate();
    /// Forgets the handle without removing it.
    void clearSelectOperate();

private:
    template <class View>
    View& putOn(Node& node, Vec2 leftBottom = {}, Vec2 rightTop = {});

    Handle<> selectOperateView_;
    Handle<> selectOperateNoMoveView_;
    Handle<> selectOperateNoScaleView_;
};

} // namespace veltrow
