#pragma once

#include "engine/scene/Handle.h"

#include <deque>

namespace veltrow {

/// Queues what the host reports and hands it to the scene's listeners once a step.
/// It follows one finger at a time, and delivers at most one move a step: the mini-games count moves.
class Input {
public:
    using FingerId = std::int64_t;

    explicit Input(Node& scene) : scene_(scene) {}

    void touchDown(Vec2 point, FingerId finger = 0);
    void touchMove(Vec2 point, FingerId finger = 0);
    void touchUp(Vec2 point, FingerId finger = 0);
    /// Ends the touch where it is, as when the window loses focus.
    void touchCancel();
    void keyReleased(Key key);

    bool isFingerDown() const { return finger_.has_value(); }

    /// Called by the stage at the start of each step.
    void deliver();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, Key } kind;
        Vec2 point{};
        Key key{};
    };

    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point, void (Node::*handler)(const Touch&));
    void release(Key key);
    static void collectTopFirst(Node& node, std::vector<Node*>& found);
    std::vector<Node*> listenersInOrder() const;

    Node& scene_;
    std::deque<Event> queue_;
    std::optional<FingerId> finger_;
    Touch touch_;
    std::vector<Handle<>> claimants_;
};

} // namespace veltrow
