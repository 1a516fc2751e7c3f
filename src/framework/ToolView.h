#pragma once

#include "framework/DropView.h"

namespace veltrow {

/// When a touch on a tool becomes a drag.
enum class TOOL_DROP_TYPE : int { AtTouchDown = 1, AfterLeavingTray = 2 };

/// The way a tray travels. It enters leftwards, rightwards or from below, and leaves by the first three.
enum class TOOL_COME_ROTAION : int { Leftwards = 1, Rightwards = 2, Downwards = 3, FromBelow = 4 };

/// Where a tool rests.
struct TOOLPOSITION {
    /// The group's name followed by the tool's.
    std::string name;
    int tag = 0;
    Vec2 position;
    float rotation = 0;
};

/// The base of the trays. The layout's "tool" holds groups of tools; a touch on one becomes a drag or a tap.
class ToolView : public DropView {
public:
    TOOL_DROP_TYPE getDropType() const { return dropType_; }
    void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    /// A vertical tray stands at the right edge; any other lies at the bottom.
    bool getIsVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { isVertical_ = vertical; }

    /// Slides the tray in. With `block` it takes no touch on the way, and takes touches again on arrival.
    void addComeAction(TOOL_COME_ROTAION direction, bool block);
    /// Slides the tray out. With `hide` it ends hidden and takes no touch until a blocking entry.
    void addExitAction(TOOL_COME_ROTAION direction, bool hide);
    void addExitActionNow(TOOL_COME_ROTAION direction, bool hide);

    /// Pops the node's children in from the right, one after another.
    void addTanChuBtn(Node& node);
    /// Puts every tool back at rest and closes the boxes.
    void initTool();
    /// A box is a pair of tools, "NAME_kai" (open) and "NAME_guan" (closed). Opens the tapped one if it was
    /// closed, and closes all others.
    void onDecodeHeZiState(const Node* tapped);

    // Effects on the click node.

    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    void onToolClickShake();

    // Effects on the drop node.

    void onToolClickDropMove();
    void onToolClickDropMoveEnd();

    /// Lets the first tool of that name hop for ever.
    void onForeverJumpTool(std::string_view name, bool reset);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// May the click node be dragged? To take the drag, set the drop node, call `onDropBegin` and return
    /// true.
    virtual bool onToolDropBegan(const Touch&) { return false; }
    virtual void onToolDropMoved(const Touch&) {}
    /// The finger lifted: end the drag with `onDropEnd` or `onDropEndOther`.
    virtual void onToolDropEnded(const Touch&) {}
    /// A tap on the click node.
    virtual void onToolClick(const Touch&) {}
    virtual void onCloseHeZi(std::string_view /*boxName*/) {}

    void onEnter() override;
    /// A tap on a tool that is locked behind a video asks for one.
    bool commitsOnRelease(const Touch& touch) const override;

    /// The children of all the groups, shadows and decorations included.
    NodeList tools() const;
    Vec2 touchStart() const { return touchStart_; }

private:
    Node* toolAt(Vec2 point) const;
    void offerDrag(const Touch& touch);
    bool hasLeftTray(Vec2 point) const;
    bool isTap(const Node& tool, const Touch& touch) const;
    void endTap(Node& tool, const Touch& touch);
    void beginExit(bool hide);
    void putAtRest(Node& tool) const;

    Vec2 touchStart_;
    std::vector<TOOLPOSITION> toolPositions_;
    std::string openHeZi_;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_TYPE::AfterLeavingTray;
    bool isVertical_ = false;
};

} // namespace veltrow
