/*
 * Keeps a tree of nodes in which a parent owns its children, sorted by z. adopt and detach change
 * the tree and pass enter and exit down the branch. Callbacks may alter the tree meanwhile, so
 * those loops run over snapshots from children() and check that a child still belongs;
 * removeFromParent gives the node to the stage instead of destroying it on the spot. render hands
 * transforms and opacity down the same tree.
 */
#include "engine/scene/Node.h"

#include "engine/Log.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace veltrow {
namespace {

/// The game parks nodes at opacity 1 to keep them touchable but unseen.
constexpr int kFaintestDrawn = 2;

std::string plainName(const std::type_info& type) {
    // The demangled name comes from malloc, hence free. "a::b::C" is cut to "C" below; if
    // demangling fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full ? full.get() : type.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // Handles share this cell, so clearing it turns them all null at once.
    if (link_) {
        *link_ = nullptr;
    }
}

const std::shared_ptr<Node*>& Node::link() const {
    if (!link_) {
        link_ = std::make_shared<Node*>(const_cast<Node*>(this));
    }
    return link_;
}

void Node::adopt(Owned<Node> child) {
    Node& added = *child;
    added.parent_ = this;
    // Inserted before entering, so that onEnter already finds the node among its parent's
    // children.
    insertInOrder(std::move(child));
    if (inScene_) {
        added.enter();
    }
}

void Node::insertInOrder(Owned<Node> child) {
    // Goes behind its equals: among z 0, 0 and 5 a new 0 lands at index 2 and is drawn over the
    // earlier ones.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

Owned<Node> Node::takeOut(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Owned<Node>::get);
    Owned<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::setZ(int z) {
    if (z == z_) {
        return;
    }
    z_ = z;
    if (parent_) {
        // Taken out first, because the binary search in insertInOrder needs the remaining children
        // sorted. Among nodes of the new z this one ends up last.
        parent_->insertInOrder(parent_->takeOut(*this));
    }
}

Owned<Node> Node::detach() {
    exit();
    // Looked at only now, because an onExit may itself have removed the node.
    Node* const former = std::exchange(parent_, nullptr);
    return former ? former->takeOut(*this) : nullptr;
}

void Node::removeFromParent() {
    if (Owned<Node> self = detach()) {
        stage().retire(std::move(self));
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* found = find(name)) {
        found->removeFromParent();
    }
}

void Node::removeChildren(std::string_view name) {
    // The snapshot is needed since removing shrinks children_. For a node that an earlier onExit
    // has already removed, detach returns null and nothing happens.
    for (Node& each : children(name)) {
        each.removeFromParent();
    }
}

void Node::removeAllChildren() {
    for (Node& each : children()) {
        each.removeFromParent();
    }
}

void Node::enter() {
    // The flag is set before onEnter runs, so children added there are entered by adopt, and the
    // loop's second call on them returns here.
    if (std::exchange(inScene_, true)) {
        return;
    }
    onEnter();
    for (Node& each : children()) {
        if (inScene_ && each.parent_ == this) {
            each.enter();
        }
    }
}

void Node::exit() {
    if (!std::exchange(inScene_, false)) {
        return;
    }
    // Children leave before their parent's onExit, the reverse of enter.
    for (Node& each : children()) {
        if (each.parent_ == this) {
            each.exit();
        }
    }
    onExit();
}

NodeList Node::children() const {
    NodeList list;
    list.reserve(children_.size());
    for (const auto& each : children_) {
        list.emplace_back(*each);
    }
    return list;
}

NodeList Node::children(std::string_view name) const {
    NodeList list = children();
    std::erase_if(list, [name](const Node& each) { return each.name_ != name; });
    return list;
}

Node* Node::lookUp(std::string_view path, std::optional<int> tag) const {
    // The tag applies to the last part of the path: "a/b" with tag 3 goes into the first child
    // named a and there takes the first b whose tag is 3.
    const std::size_t slash = path.find('/');
    const bool isLast = slash == std::string_view::npos;
    for (const auto& each : children_) {
        if (each->name_ != path.substr(0, slash)) {
            continue;
        }
        if (!isLast) {
            return each->lookUp(path.substr(slash + 1), tag);
        }
        if (!tag || each->tag_ == *tag) {
            return each.get();
        }
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node& Node::childByTag(int tag) const {
    if (Node* found = findByTag(tag)) {
        return *found;
    }
    logMissingChild("", tag);
    return standIn<Node>();
}

Node& Node::childAt(int index) const {
    if (index >= 0 && index < childCount()) {
        return *children_[static_cast<std::size_t>(index)];
    }
    logMissingChild("child " + std::to_string(index), {});
    return standIn<Node>();
}

void Node::keepAsStandIn(Owned<Node> node) {
    node->isStandIn_ = true;
    node->visible_ = false;
    stage().retire(std::move(node));
}

void Node::logMissingChild(std::string_view path, std::optional<int> tag) const {
    // What a stand-in lacks follows from the line that was logged when it was made.
    if (!isStandIn_) {
        logMissing("missing node under " + typeName() + " \"" + name_ + "\"",
                   std::string(path) + (tag ? " tag " + std::to_string(*tag) : ""));
    }
}

void Node::logWrongType(const std::type_info& wanted) const {
    if (!isStandIn_) {
        logMissing("node is no " + plainName(wanted), name_);
    }
}

void Node::logNullHandle(const std::type_info& type) {
    logMissing("followed a null handle", plainName(type));
}

std::string Node::typeName() const {
    return plainName(typeid(*this));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

Affine Node::toParentTransform() const {
    Affine transform = Affine::placed(position_, rotation_, scale_);
    // Moves the origin so that the anchor, not the corner, lands on position_. Unrotated at x 300
    // with scale 2, a node whose anchor lies 50 in gets its origin at 300 - 100 = 200.
    transform.origin -= transform.offset(size_.at(anchor_));
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::hits(Vec2 world, float side) const {
    // Flatness is tested first, so a node squashed to nothing is not hit and worldToParent is not
    // reached for it. The box is compared in the parent's coordinates.
    return !toWorldTransform().isFlat() && box().intersects(Rect::around(worldToParent(world), {side, side}));
}

void Node::run(Owned<Action> action, int tag) {
    actions_.add(std::move(action), tag, stage().actionRound());
}

void Node::after(float seconds, std::function<void()> then) {
    run(sequence(delay(seconds), call(std::move(then))));
}

void Node::listenForTouches(Listening listening) {
    static std::uint64_t listenersSoFar = 0;
    listening_ = listening;
    // Listening again gives the node a new, higher number, as if it had just begun.
    listeningSince_ = ++listenersSoFar;
    touchEnabled_ = true;
}

void Node::render(DrawList& list, const Affine& parentTransform, float parentOpacity) const {
    if (visible_ && opacity_ >= kFaintestDrawn && scale_.x != 0 && scale_.y != 0) {
        // Opacities multiply on the way down: a half inside a half is drawn at a quarter.
        const float own = static_cast<float>(opacity_) / kOpaque;
        drawBranch(list, parentTransform * toParentTransform(), parentOpacity * own);
    }
}

void Node::drawBranch(DrawList& list, const Affine& transform, float opacity) const {
    // Relies on the z order of children_: with children at -1, 0 and 3, the first is drawn behind
    // this node and the other two over it.
    auto each = children_.begin();
    for (; each != children_.end() && (*each)->z_ < 0; ++each) {
        (*each)->render(list, transform, opacity);
    }
    draw(list, transform, opacity);
    for (; each != children_.end(); ++each) {
        (*each)->render(list, transform, opacity);
    }
}

} // namespace veltrow
