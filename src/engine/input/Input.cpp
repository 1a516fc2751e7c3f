/*
 * Queues touches and key releases as they are reported, then plays them to the scene's nodes in
 * `deliver`. A touch that goes down is offered to the listeners in order, and those that claim it
 * are remembered and get its later moves and its end. The finger is tracked when events are queued
 * but the claimants when they are delivered, so the two can differ while events wait.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace veltrow {
namespace {

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

void Input::touchDown(Vec2 point, FingerId finger) {
    if (!finger_ && isFinite(point)) {
        finger_ = finger;
        queue_.push_back({Event::Kind::Down, point});
    }
}

void Input::touchMove(Vec2 point, FingerId finger) {
    if (finger_ != finger || !isFinite(point)) {
        return;
    }
    // Moves in a row merge into the latest one. A key release between two moves keeps them apart.
    if (!queue_.empty() && queue_.back().kind == Event::Kind::Move) {
        queue_.pop_back();
    }
    queue_.push_back({Event::Kind::Move, point});
}

void Input::touchUp(Vec2 point, FingerId finger) {
    if (finger_ == finger) {
        finger_.reset();
        // A lift at an unusable point still has to end the touch, so it becomes a cancel, which is
        // delivered at the last known location.
        queue_.push_back({isFinite(point) ? Event::Kind::Up : Event::Kind::Cancel, point});
    }
}

void Input::touchCancel() {
    if (std::exchange(finger_, std::nullopt)) {
        queue_.push_back({Event::Kind::Cancel});
    }
}

void Input::keyReleased(Key key) {
    queue_.push_back({Event::Kind::Key, {}, key});
}

void Input::deliver() {
    bool hasMoved = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        // A second move stays queued with all that follows it: move, key, move, up gives the first
        // two now and the last two in the next step.
        if (event.kind == Event::Kind::Move && std::exchange(hasMoved, true)) {
            return;
        }
        queue_.pop_front();
        switch (event.kind) {
        case Event::Kind::Down:
            begin(event.point);
            break;
        case Event::Kind::Move:
            move(event.point);
            break;
        case Event::Kind::Up:
            end(event.point, &Node::onTouchEnded);
            break;
        case Event::Kind::Cancel:
            end(touch_.location, &Node::onTouchCancelled);
            break;
        case Event::Kind::Key:
            release(event.key);
            break;
        }
    }
}

void Input::begin(Vec2 point) {
    touch_ = {point, point, point};
    for (Node* node : listenersInOrder()) {
        if (node->inScene_ && node->touchEnabled_ && node->onTouchBegan(touch_)) {
            claimants_.emplace_back(node);
            if (node->listening_->swallows) {
                return;
            }
        }
    }
}

void Input::move(Vec2 point) {
    if (point == touch_.location) {
        return;
    }
    touch_.previous = std::exchange(touch_.location, point);
    for (const Handle<>& claimant : claimants_) {
        if (claimant && claimant->inScene_ && claimant->touchEnabled_) {
            claimant->onTouchMoved(touch_);
        }
    }
}

void Input::end(Vec2 point, void (Node::*handler)(const Touch&)) {
    touch_.previous = std::exchange(touch_.location, point);
    // The list is emptied before the handlers run. Unlike in `move`, a node whose touch was
    // disabled meanwhile is still told of the end.
    for (const Handle<>& claimant : std::exchange(claimants_, {})) {
        if (claimant && claimant->inScene_) {
            ((*claimant).*handler)(touch_);
        }
    }
}

void Input::release(Key key) {
    for (Node* node : listenersInOrder()) {
        if (node->inScene_ && node->listensForKeys_) {
            return node->onKeyReleased(key);
        }
    }
}

// Reverses the drawing order, relying on children sorted by z: those at 0 or above come before
// their parent, negative ones after. Children at -1, 0 and 2 give 2, 0, parent, -1.
void Input::collectTopFirst(Node& node, std::vector<Node*>& found) {
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->z_ >= 0; ++child) {
        collectTopFirst(**child, found);
    }
    if (node.listening_ || node.listensForKeys_) {
        found.push_back(&node);
    }
    for (; child != node.children_.rend(); ++child) {
        collectTopFirst(**child, found);
    }
}

std::vector<Node*> Input::listenersInOrder() const {
    std::vector<Node*> found;
    collectTopFirst(scene_, found);
    // Nodes at priority 0 tie, and the stable sort leaves them top first; within another priority
    // the earlier listener leads. A node that listens just for keys counts as 0.
    std::ranges::stable_sort(found, {}, [](const Node* node) {
        const int priority = node->listening_.value_or(Listening{}).priority;
        return std::pair{priority, priority == Listening::kByDrawingOrder ? 0 : node->listeningSince_};
    });
    return found;
}

} // namespace veltrow
