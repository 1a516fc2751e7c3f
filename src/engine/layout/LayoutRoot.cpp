/*
 * Turns a tree of plans into live nodes, depth first, and keeps a handle to each in the order it
 * is reached. `build` starts with the root itself, then `grow` makes, numbers and fills each child
 * before it goes on to the next sibling. A timeline finds its nodes by these numbers through
 * `member`, so the walk must keep the order of the plan's children.
 */
#include "engine/layout/LayoutRoot.h"

#include "engine/layout/NodePlan.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/NumberLabel.h"
#include "engine/widget/ProgressBar.h"

namespace veltrow {

void LayoutRoot::build(const NodePlan& plan) {
    setSize(plan.size);
    grow(*this, plan);
}

Node* LayoutRoot::member(int number) const {
    // A negative number becomes a huge index, so the one comparison below turns it away as well as
    // a number past the end.
    const auto index = static_cast<std::size_t>(number);
    return index < members_.size() ? members_[index].get() : nullptr;
}

void LayoutRoot::showPicture(Sprite& sprite, const std::string& picture) const {
    sprite.setPicture(picture);
}

Owned<Node> LayoutRoot::make(const NodePlan& plan) const {
    switch (plan.kind) {
    case NodePlan::Kind::Sprite: {
        auto sprite = create<Sprite>();
        showPicture(*sprite, plan.file);
        sprite->setFlipped(plan.flipX, plan.flipY);
        return sprite;
    }
    case NodePlan::Kind::Bar: {
        auto bar = create<ProgressBar>(plan.file);
        bar->setPercent(plan.percent);
        return bar;
    }
    case NodePlan::Kind::Text: {
        auto label = create<Label>(plan.text, plan.lettering);
        label->setTextArea(plan.size);
        label->setAlignment(plan.align, plan.valign);
        return label;
    }
    case NodePlan::Kind::Number:
        return create<NumberLabel>(plan.text, plan.lettering);
    case NodePlan::Kind::Emitter:
        return create<ParticleSystem>(plan.file);
    case NodePlan::Kind::Plain:
        break;
    }
    auto node = create<Node>();
    node->setSize(plan.size);
    return node;
}

void LayoutRoot::grow(Node& node, const NodePlan& plan) {
    // The node takes its number before its branch does. A root with children A and C, where A has
    // a child B, gives root 0, A 1, B 2 and C 3.
    members_.emplace_back(node);
    node.setName(plan.name);
    node.setTag(plan.tag);
    node.setZ(plan.z);
    node.setPosition(plan.position);
    node.setAnchor(plan.anchor);
    node.setScale(plan.scale);
    node.setRotation(plan.rotation);
    node.setOpacity(plan.opacity);
    node.setVisible(plan.isVisible);
    node.setColor(plan.color);
    for (const NodePlan& childPlan : plan.children) {
        Owned<Node> child = make(childPlan);
        grow(*child, childPlan);
        node.addChild(std::move(child));
    }
}

} // namespace veltrow
