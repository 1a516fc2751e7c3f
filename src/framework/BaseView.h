#pragma once

#include "engine/scene/Handle.h"
#include "framework/ReaderManager.h"

#include <initializer_list>

namespace veltrow {

/// The base of every screen, panel, tray and icon: a node that builds itself, listens and tests for hits.
class BaseView : public Node {
public:
    /// The dimming backdrop of a popup.
    static constexpr std::string_view kGrayLayerName = "grayLayer";
    /// A sibling of this name with a node's tag is that node's shadow.
    static constexpr std::string_view kShadowName = "yingzi";

    /// What the current touch picked.
    Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(Node* node) { clickNode_ = node; }
    /// The root of the view's layout.
    Node* getUINode() const { return uiNode_.get(); }
    void setUINode(Node* node) { uiNode_ = node; }
    /// The root of a second layout behind it.
    Node* getUIBgNode() const { return uiBgNode_.get(); }
    void setUIBgNode(Node* node) { uiBgNode_ = node; }

    /// The UI node of a view that must have one.
    Node& ui() const { return *uiNode_; }

    /// True switches the view's touches off. Has no effect before the view is in the scene.
    void clearEvent(bool off) { setTouchEnabled(!off); }

    /// A touch that the system takes away (a call, a notification, the palm) ends as a release, unless the
    /// release would commit: then the view abandons it.
    void onTouchCancelled(const Touch& touch) override;

    // Hit tests, with the point in the world. Nothing hits a node that is null, hidden, under a hidden
    // ancestor or at opacity 0.

    static bool getIsClickNode(const Node* node, Vec2 point);
    static bool getIsClickNode(const Node& node, Vec2 point) { return getIsClickNode(&node, point); }
    /// Forgiving: hits with a square around the point, `side` times the interface factor wide.
    static bool getIsClickNodeRect(const Node* node, Vec2 point, float side);
    static bool getIsClickNodeRect(const Node& node, Vec2 point, float side) {
        return getIsClickNodeRect(&node, point, side);
    }
    /// Hits within a circle around the node's position, measured in its parent.
    static bool getIsClickNodeCircle(const Node* node, Vec2 point, float diameter);

    /// The first of these children of `parent` (names or paths, which may be absent) that the point hits.
    static Node* firstHit(const Node& parent, std::initializer_list<std::string_view> names, Vec2 point);
    static Node* firstHit(const NodeList& nodes, Vec2 point);

    /// The node's shadow, or null.
    static Node* getYingZi(const Node& node);
    /// Shows or hides a node together with its shadow.
    static void setVisibleWithYingZi(Node& node, bool visible);

    /// How a button answers a tap: the soft sound, and a squash that ends at `restScale`.
    static void playTapFeedback(Node& button, float restScale = 1);

    /// Fades the backdrop in. Call it before the layout is added, which then lies on top.
    void addGrayLayer();
    void removeGrayLayer() { removeChild(kGrayLayerName); }

protected:
    /// Builds the content. Runs inside `create`: the view has no parent yet and does not listen yet.
    virtual void onRun() {}

    void init() override { onRun(); }
    void onEnter() override { listenForTouches(); }

    /// Whether releasing the touch now would do what a child cannot take back: leave the app, spend coins or
    /// ask for a video. Asked only of a cancelled touch; nothing commits unless a view says so.
    virtual bool commitsOnRelease(const Touch&) const { return false; }
    /// Ends a committing touch without acting on it, and leaves the view as it was before the touch. A view
    /// that follows the touch with more than its click node lets go of that too.
    virtual void abandonTouch(const Touch&) { setClickNode(nullptr); }
    /// Whether there is a click node and it has that name.
    bool isClickNodeNamed(std::string_view name) const;

    /// Loads a layout, adds it and makes it the UI node, or the background node.
    Node& loadUI(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design = kDesignSize);
    Node& loadUIBg(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design = kDesignSize);

    /// Makes the first of these children of the UI node under the finger the click node. False if there is
    /// none.
    bool pickClickNode(std::initializer_list<std::string_view> names, const Touch& touch);

private:
    Handle<> clickNode_;
    Handle<> uiNode_;
    Handle<> uiBgNode_;
};

} // namespace veltrow
