/*
 * Walks the scene tree depth first to collect nodes, and reads single nodes for their facts and
 * position.
 */
#include "harness/Search.h"

namespace veltrow {

namespace {

void collect(const Node& parent, const std::function<bool(const Node&)>& wanted, std::vector<Node*>& found) {
    for (Node& child : parent.children()) {
        // An empty filter takes every node. A rejected child is still searched below, since its
        // descendants may match.
        if (!wanted || wanted(child)) {
            found.push_back(&child);
        }
        collect(child, wanted, found);
    }
}

} // namespace

std::vector<Node*> descendants(const Node& root, const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> found;
    collect(root, wanted, found);
    return found;
}

NodeFacts factsOf(const Node& node) {
    NodeFacts facts;
    node.describe(facts);
    return facts;
}

Vec2 centreOf(const Node& node) {
    return node.toWorld(node.size().centre());
}

} // namespace veltrow
