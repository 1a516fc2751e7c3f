#pragma once

#include "engine/Geometry.h"
#include "engine/Owned.h"
#include "engine/action/ActionRunner.h"
#include "engine/input/Touch.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace veltrow {

class DrawList;
class Node;

/// A copy of some of the tree's nodes, safe to walk while nodes are added and removed.
using NodeList = std::vector<std::reference_wrapper<Node>>;

/// What a node shows beyond its place, for the driver and for tests.
struct NodeFacts {
    std::optional<std::string> picture;
    std::optional<std::string> text;
    std::optional<float> percent;
    std::optional<int> step;
};

/// Makes a node and lets it build its content.
template <class T, class... Args>
Owned<T> create(Args&&... args);

/// One element of the scene tree. It owns its children and its actions.
class Node {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Building the tree. Children are kept in drawing order: by z, then by order of addition.

    template <class T>
    T& addChild(Owned<T> child) {
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <class T>
    T& addChild(Owned<T> child, int z) {
        child->setZ(z);
        return addChild(std::move(child));
    }
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...));
    }

    /// Safe anywhere: the node lives to the end of the frame, and its actions and listeners never fire again.
    void removeFromParent();
    /// Takes the node out of its parent, with its actions, to be added elsewhere. Null without a parent.
    Owned<Node> detach();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeChildren(std::string_view name);
    void removeAllChildren();

    // Looking up. A path such as "tool/tool1" takes the first direct child of each name in turn.

    Node* parent() const { return parent_; }
    bool isInScene() const { return inScene_; }
    NodeList children() const;
    NodeList children(std::string_view name) const;
    int childCount() const { return static_cast<int>(children_.size()); }

    /// For nodes that may be absent. With a tag, the last name of the path must carry it too.
    template <class T = Node>
    T* find(std::string_view path, std::optional<int> tag = {}) const {
        return dynamic_cast<T*>(lookUp(path, tag));
    }
    Node* findByTag(int tag) const;

    /// For nodes that must be there. A missing one is logged and answered with a harmless stand-in.
    template <class T = Node>
    T& child(std::string_view path, std::optional<int> tag = {}) const {
        if (T* found = find<T>(path, tag)) {
            return *found;
        }
        logMissingChild(path, tag);
        return standIn<T>();
    }
    Node& childByTag(int tag) const;
    Node& childAt(int index) const;

    /// This node as the `T` it must be; otherwise as for a missing child.
    template <class T>
    T& as() {
        if (T* self = dynamic_cast<T*>(this)) {
            return *self;
        }
        logWrongType(typeid(T));
        return standIn<T>();
    }

    // Properties. The position is where the anchor sits, from the lower left of the parent's content box.

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;

    /// 0 to 255, read back exactly as set. Only drawing multiplies it down the tree.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

    /// Tints this node's own drawing, not its children's.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Spaces. "World" is the space of the scene, in which touches arrive.

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    /// From and to this node's own space, the one its children are placed in.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 fromWorld(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// From and to the space that this node's position is measured in.
    Vec2 parentToWorld(Vec2 point) const { return parent_ ? parent_->toWorld(point) : point; }
    Vec2 worldToParent(Vec2 world) const { return parent_ ? parent_->fromWorld(world) : world; }
    Vec2 worldPosition() const { return parentToWorld(position_); }

    /// The upright box around the content, in the parent's space and in the world.
    Rect box() const { return toParentTransform().bounds(Rect::of(size_)); }
    Rect worldBox() const { return toWorldTransform().bounds(Rect::of(size_)); }
    /// Whether `box()` meets a square of that side (in the parent's units) around a world point. Says nothing
    /// of visibility. A node at scale 0 is hit by nothing.
    bool hits(Vec2 world, float side = 0) const;

    // Actions (see action/Actions.h). They wait until the node is in the scene, and run while it is hidden.

    void run(Owned<Action> action, int tag = kNoTag);
    /// Calls `then` after the delay, unless the node is removed or its actions are stopped first.
    void after(float seconds, std::function<void()> then);
    void stopActions() { actions_.stopAll(); }
    void stopAction(int tag) { actions_.stop(tag); }
    Action* action(int tag) const { return actions_.find(tag); }
    int actionCount() const { return actions_.count(); }
    /// Holds this node's actions and updates, not its children's.
    void setPaused(bool paused) { paused_ = paused; }

    // Input. A node listens only while it is in the scene, whether it is visible or not.

    /// Starts to listen, enabled. A node has at most one listener.
    void listenForTouches(Listening listening = {});
    /// A touch that is already claimed still gets its end. Does nothing before `listenForTouches`.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled && listening_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    const std::optional<Listening>& listening() const { return listening_; }
    /// A key goes to one listener alone: the one that would be asked first about a touch.
    void listenForKeys() { listensForKeys_ = true; }

    /// True claims the touch: its moves and its end or cancel follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyReleased(Key) {}

    /// Appends this branch to a frame, given where its parent is and how opaque (0 to 1).
    void render(DrawList& list, const Affine& parentTransform, float parentOpacity) const;

    virtual void describe(NodeFacts&) const {}
    /// The class name, without namespace.
    std::string typeName() const;

protected:
    /// Called by `create`, after construction and before the node has a parent.
    virtual void init() {}
    /// Called when the node joins the scene, before its children do.
    virtual void onEnter() {}
    /// Called when the node leaves the scene, after its children did.
    virtual void onExit() {}

    /// Called once a step, after the node's actions, while `setUpdating` is on.
    virtual void update(float /*seconds*/) {}
    void setUpdating(bool updating) { updating_ = updating; }

    /// Draws the node itself; `transform` carries its own space to the frame.
    virtual void draw(DrawList&, const Affine& /*transform*/, float /*opacity*/) const {}
    /// Draws the children behind, the node, then the other children. Clipping nodes wrap it.
    virtual void drawBranch(DrawList& list, const Affine& transform, float opacity) const;

private:
    friend class Stage;
    friend class Input;
    template <class T>
    friend class Handle;
    template <class T, class... Args>
    friend Owned<T> create(Args&&... args);

    template <class T>
    static T& standIn() {
        auto made = std::make_unique<T>();
        T& node = *made;
        keepAsStandIn(std::move(made));
        return node;
    }
    static void keepAsStandIn(Owned<Node> node);
    static void logNullHandle(const std::type_info& type);
    void logMissingChild(std::string_view path, std::optional<int> tag) const;
    void logWrongType(const std::type_info& wanted) const;

    const std::shared_ptr<Node*>& link() const;
    Node* lookUp(std::string_view path, std::optional<int> tag) const;
    void adopt(Owned<Node> child);
    void insertInOrder(Owned<Node> child);
    Owned<Node> takeOut(const Node& child);
    void enter();
    void exit();

    Node* parent_ = nullptr;
    std::vector<Owned<Node>> children_;
    ActionRunner actions_;
    mutable std::shared_ptr<Node*> link_;
    std::string name_;
    std::optional<Listening> listening_;
    std::uint64_t listeningSince_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int tag_ = kNoTag;
    int z_ = 0;
    int opacity_ = kOpaque;
    Color color_;
    bool visible_ = true;
    bool inScene_ = false;
    bool paused_ = false;
    bool updating_ = false;
    bool touchEnabled_ = false;
    bool listensForKeys_ = false;
    bool isStandIn_ = false;
};

template <class T, class... Args>
Owned<T> create(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

} // namespace veltrow
