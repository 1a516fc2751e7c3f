/*
 * Advances the scene by fixed steps over a list of busy nodes gathered beforehand, parents before
 * their children. Nodes added during the pass wait for the next step, and retired ones stay alive
 * until it ends, so the list's plain pointers hold.
 */
#include "engine/scene/Stage.h"

#include <utility>

namespace veltrow {

Stage::Stage(Size size) : input_(scene_), safeArea_(Rect::of(size)) {
    scene_.setSize(size);
    scene_.enter();
}

void Stage::step() {
    input_.deliver();

    ++actionRound_;
    busy_.clear();
    collectBusy(scene_);
    for (Node* node : busy_) {
        node->actions_.advance(*node, kStepSeconds, actionRound_);
        // Read after the actions, as one of them may have removed the node or switched its updates
        // off.
        if (node->updating_ && node->inScene_) {
            node->update(static_cast<float>(kStepSeconds));
        }
    }

    // Moved aside first: a dying node's closures may own something that retires another.
    std::exchange(retired_, {}).clear();
}

void Stage::retire(Owned<Node> node) {
    retired_.push_back(std::move(node));
}

void Stage::collectBusy(Node& node) {
    if (!node.paused_ && (node.updating_ || !node.actions_.isIdle())) {
        busy_.push_back(&node);
    }
    for (const auto& child : node.children_) {
        collectBusy(*child);
    }
}

} // namespace veltrow
