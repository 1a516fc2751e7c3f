/*
 * Sets or filters whole groups of nodes by visibility, opacity or tag, and sets single germs
 * bobbing. The filters take their list by value and shorten that copy, so the caller's list and
 * the nodes stay as they were.
 */
#include "clinic/NodeGroups.h"

#include "engine/action/Actions.h"
#include "services/RandomSeconds.h"

#include <cstdlib>

namespace veltrow {
namespace {

constexpr int kLeastBob = 20;
constexpr int kBobHeights = 10;

float drawBobSeconds() {
    return randomSeconds(0.8f, 5);
}

} // namespace

void setOpacityOfAll(const NodeList& nodes, int opacity) {
    for (Node& node : nodes) {
        node.setOpacity(opacity);
    }
}

void setVisibilityOfAll(const NodeList& nodes, bool visible) {
    for (Node& node : nodes) {
        node.setVisible(visible);
    }
}

// If no child carries the tag, the whole group ends up hidden.
void showOnlyTag(const Node& group, int tag) {
    for (Node& node : group.children()) {
        node.setVisible(node.tag() == tag);
    }
}

NodeList visibleOnes(NodeList nodes) {
    std::erase_if(nodes, [](const Node& node) { return !node.isVisible(); });
    return nodes;
}

NodeList hiddenOnes(NodeList nodes) {
    std::erase_if(nodes, [](const Node& node) { return node.isVisible(); });
    return nodes;
}

// The match is exact because neighbouring values can be different states: 254 and 255 look the
// same but mean different things in OpacityState.
NodeList withOpacity(NodeList nodes, int opacity) {
    std::erase_if(nodes, [opacity](const Node& node) { return node.opacity() != opacity; });
    return nodes;
}

NodeList withoutOpacity(NodeList nodes, int opacity) {
    std::erase_if(nodes, [opacity](const Node& node) { return node.opacity() == opacity; });
    return nodes;
}

NodeList withTag(NodeList nodes, int tag) {
    std::erase_if(nodes, [tag](const Node& node) { return node.tag() != tag; });
    return nodes;
}

// Place the germ first: both targets are fixed from its position at this call. The lift is 20 to
// 29 units, and the second move returns to the start, so the loop does not drift.
void bobGerm(Node& germ) {
    const float upSeconds = drawBobSeconds();
    const Vec2 lift{0, static_cast<float>(kLeastBob + std::rand() % kBobHeights)};
    const float downSeconds = drawBobSeconds();
    germ.run(forever(moveTo(upSeconds, germ.position() + lift), moveTo(downSeconds, germ.position())));
}

} // namespace veltrow
