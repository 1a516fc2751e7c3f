#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace veltrow {

/// The one scene, its clock and its input.
class Stage {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

    explicit Stage(Size size);

    Node& scene() { return scene_; }
    Input& input() { return input_; }
    Size size() const { return scene_.size(); }

    /// The part of the scene that no notch or rounded corner covers.
    Rect safeArea() const { return safeArea_; }
    void setSafeArea(Rect area) { safeArea_ = area; }

    /// One step: input, then actions and updates, then the end of whatever was removed.
    void step();

    /// Keeps a removed node alive to the end of the step.
    void retire(Owned<Node> node);

    /// Counts the passes over all actions, so that an action begun during one waits for the next.
    std::uint64_t actionRound() const { return actionRound_; }

private:
    void collectBusy(Node& node);

    Node scene_;
    Input input_;
    Rect safeArea_;
    std::vector<Owned<Node>> retired_;
    std::vector<Node*> busy_;
    std::uint64_t actionRound_ = 0;
};

Stage& stage();

} // namespace veltrow
