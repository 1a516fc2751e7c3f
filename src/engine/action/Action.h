#pragma once

namespace veltrow {

class Node;

/// What an action works on during one step.
struct ActionStep {
    Node& node;
    /// The time not yet used. An action takes its share and leaves the rest to the one that follows.
    double seconds;
    const bool& stopped;

    /// True once a callback has stopped the action or removed its node: nothing more may happen then.
    bool isInterrupted() const;
};

/// A change to a node over time.
class Action {
public:
    virtual ~Action() = default;

    /// Called before the first `advance`, and again for each round of a repeat.
    virtual void start(Node& node) = 0;
    /// Returns true when the action has finished.
    virtual bool advance(ActionStep& step) = 0;
};

} // namespace veltrow
