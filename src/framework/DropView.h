#pragma once

#include "engine/scene/Sprite.h"
#include "framework/BaseView.h"

namespace veltrow {

/// A view from which a copy of a node can be dragged over the effect layer.
/// A drag may be moved or ended at any time, also twice or after its copy has gone.
class DropView : public BaseView {
public:
    /// The node being dragged, in its place in the tray. Stays set while the copy flies back.
    Node* getDropNode() const { return dropNode_.get(); }
    void setDropNode(Node* node) { dropNode_ = node; }
    /// The copy under the finger.
    Sprite* getDropingView() const { return dropingView_.get(); }
    void setDropingView(Sprite* copy) { dropingView_ = copy; }

    /// Starts to drag the drop node. The copy shows `fileName`, or the node and its children if that is
    /// empty, and settles at `rotation` and at `scale` times its own size.
    void onDropBegin(const Touch& touch, std::string_view fileName = {}, bool keepVisible = false,
                     float rotation = 0, float scale = 1, bool withStreak = false);
    void onDropMove(const Touch& touch);
    /// The drop missed: the copy flies back.
    void onDropEnd(const Touch& touch = {});
    /// The drop did its job: the copy vanishes and the node is back at once.
    void onDropEndOther(const Touch& touch = {});

    /// A flat copy of one node: no children, rotation, tag or colour.
    static Owned<Node> addReaderDropView(const Node& node);

    /// Breaks off the drag or the flight back, whichever view it belongs to. Called by the scene change.
    static void abortDrag();

protected:
    void onExit() override;

    /// Set when `abortDrag` takes the drag from under the finger; the rest of that touch means nothing.
    bool isDragAborted_ = false;

private:
    Owned<Sprite> makeCopy(std::string_view fileName) const;
    void addStreak(Vec2 position);
    void release();
    void flyBack();
    void putBack();

    Handle<> streak_;
    Handle<> dropNode_;
    Handle<Sprite> dropingView_;
    bool isFlyingBack_ = false;
};

} // namespace veltrow
