// The actions that are made of other actions.

#include "engine/action/Actions.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace veltrow {
namespace {

// Runs its children in order on the same step, so time that one leaves over goes to the next: of a
// 0.5 s step, a 0.3 s delay leaves 0.2 s for the move after it.
class Sequence final : public Action {
public:
    explicit Sequence(ActionList actions) : actions_(std::move(actions)) {}

    void start(Node&) override {
        current_ = 0;
        started_ = false;
    }

    bool advance(ActionStep& step) override {
        // Clearing the flag with each move to the next child makes that child start only now, when
        // it can read the values its predecessor left.
        for (; current_ < actions_.size(); ++current_, started_ = false) {
            if (step.isInterrupted()) {
                return false;
            }
            if (!std::exchange(started_, true)) {
                actions_[current_]->start(step.node);
            }
            if (!actions_[current_]->advance(step)) {
                return false;
            }
        }
        return true;
    }

private:
    ActionList actions_;
    std::size_t current_ = 0;
    bool started_ = false;
};

class Together final : public Action {
public:
    explicit Together(ActionList actions) : actions_(std::move(actions)) {}

    void start(Node& node) override {
        // These pointers borrow from actions_, which keeps the finished children so that a repeat
        // can start them again.
        running_.clear();
        for (const auto& action : actions_) {
            action->start(node);
            running_.push_back(action.get());
        }
    }

    bool advance(ActionStep& step) override {
        const ActionStep whole = step;
        for (Action*& action : running_) {
            ActionStep own = whole;
            if (!step.isInterrupted() && action->advance(own)) {
                action = nullptr;
            }
            // The smallest remainder belongs to the longest child. If children of 0.2 s and 0.3 s
            // get 0.5 s, they leave 0.3 s and 0.2 s, and 0.2 s is passed on.
            step.seconds = std::min(step.seconds, own.seconds);
        }
        std::erase(running_, nullptr);
        return running_.empty();
    }

private:
    ActionList actions_;
    std::vector<Action*> running_;
};

class Repeat final : public Action {
public:
    /// Without a number of times it never ends.
    Repeat(std::optional<int> times, Owned<Action> action) : times_(times), action_(std::move(action)) {}

    void start(Node&) override {
        done_ = 0;
        started_ = false;
    }

    bool advance(ActionStep& step) override {
        // A count of zero or less finishes at once and never starts the child.
        while (!times_ || done_ < *times_) {
            if (step.isInterrupted()) {
                return false;
            }
            // Only a round that both began and ended in this step can show that the child takes no
            // time; one carried over from an earlier step may use up nothing in its last moment.
            const bool isNewRound = !std::exchange(started_, true);
            const double before = step.seconds;
            if (isNewRound) {
                action_->start(step.node);
            }
            if (!action_->advance(step)) {
                return false;
            }
            started_ = false;
            // Rounds are counted only against a limit, so an endless repeat cannot overflow the
            // counter.
            if (times_) {
                ++done_;
            } else if (isNewRound && step.seconds >= before) {
                return false; // An endless repeat of something that takes no time gets one round a step.
            }
        }
        return true;
    }

private:
    std::optional<int> times_;
    Owned<Action> action_;
    int done_ = 0;
    bool started_ = false;
};

} // namespace

Owned<Action> sequence(ActionList actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Owned<Action> together(ActionList actions) {
    return std::make_unique<Together>(std::move(actions));
}

Owned<Action> repeat(int times, Owned<Action> action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

Owned<Action> forever(Owned<Action> action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

} // namespace veltrow
