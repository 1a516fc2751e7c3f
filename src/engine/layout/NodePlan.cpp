/*
 * Reads a parsed node tree into plans by recursion and refuses one that breaks the rules.
 * `parseTree` hands one budget of nodes to `parseBranch`, which settles a node's kind, then its
 * common properties, then what only that kind has, and last its children in file order. That order
 * is also the one in which `LayoutRoot` numbers the nodes.
 */
#include "engine/layout/NodePlan.h"

#include "engine/files/Fields.h"

namespace veltrow {
namespace {

using Kind = NodePlan::Kind;

void readCommon(const Value& node, NodePlan& plan) {
    readOptional(node, "name", plan.name);
    readOptional(node, "tag", plan.tag);
    readOptional(node, "z", plan.z);
    readOptional(node, "at", plan.position);
    readOptional(node, "anchor", plan.anchor);
    readOptional(node, "scale", plan.scale);
    readOptional(node, "rotation", plan.rotation);
    readOptional(node, "opacity", plan.opacity);
    readOptional(node, "visible", plan.isVisible);
    readOptional(node, "colour", plan.color);
}

void readLettering(const Value& node, NodePlan& plan) {
    readOptional(node, "text", plan.text);
    readOptional(node, "fontSize", plan.lettering.fontSize);
    readOptional(node, "outlineColour", plan.lettering.outlineColor);
    readOptional(node, "outlineWidth", plan.lettering.outlineWidth);
    // The wrapping box shares its field with a plain node's size. A number passes through here
    // too, though `LayoutRoot` takes only its text and lettering.
    readOptional(node, "box", plan.size);
    plan.align = choose<TextAlign>(
        node["align"],
        {{"centre", TextAlign::Centre}, {"left", TextAlign::Left}, {"right", TextAlign::Right}});
    plan.valign = choose<TextVAlign>(
        node["valign"],
        {{"centre", TextVAlign::Centre}, {"top", TextVAlign::Top}, {"bottom", TextVAlign::Bottom}});
}

void readContent(const Value& node, NodePlan& plan) {
    switch (plan.kind) {
    case Kind::Plain:
        readOptional(node, "size", plan.size);
        break;
    case Kind::Sprite:
        readValue(node["picture"], plan.file);
        readOptional(node, "flipX", plan.flipX);
        readOptional(node, "flipY", plan.flipY);
        break;
    case Kind::Bar:
        readValue(node["picture"], plan.file);
        readOptional(node, "percent", plan.percent);
        break;
    case Kind::Text:
    case Kind::Number:
        readLettering(node, plan);
        break;
    case Kind::Emitter:
        readValue(node["file"], plan.file);
        break;
    }
}

NodePlan parseBranch(const Value& node, int& nodesLeft) {
    // The budget is passed by reference, so siblings and descendants draw on the same one, which
    // also limits how deep the recursion goes. With 10000 to start with, the last node allowed
    // leaves 0 and the next one makes it -1 and fails.
    require(--nodesLeft >= 0, "too many nodes");
    require(!node["kind"].isNull(), "a node is expected");
    NodePlan plan;
    plan.kind = choose<Kind>(node["kind"], {{"node", Kind::Plain},
                                            {"sprite", Kind::Sprite},
                                            {"bar", Kind::Bar},
                                            {"text", Kind::Text},
                                            {"number", Kind::Number},
                                            {"emitter", Kind::Emitter}});
    readCommon(node, plan);
    // `readContent` switches on the kind, so the kind must be set by now.
    readContent(node, plan);
    for (const Value& child : node["children"].items()) {
        plan.children.push_back(parseBranch(child, nodesLeft));
    }
    return plan;
}

} // namespace

NodePlan NodePlan::parseTree(const Value& root) {
    int nodesLeft = kMaxNodes;
    NodePlan plan = parseBranch(root, nodesLeft);
    // `LayoutRoot::build` gives the root only its size and the common properties and never passes
    // it to `make`, so the content of any other kind would be lost.
    require(plan.kind == Kind::Plain, "the root is no plain node");
    return plan;
}

// Counts the node itself too: a leaf gives 1, a node with two leaves 3. It equals the number of
// handles that `LayoutRoot::build` adds for the same plan.
int NodePlan::count() const {
    int total = 1;
    for (const NodePlan& child : children) {
        total += child.count();
    }
    return total;
}

} // namespace veltrow
