/*
 * Steps one node's actions in the order they were added, starting each just before its first step.
 * Stopping only sets a flag, and the entries are erased at the end of a round, so a callback can
 * stop its own action without destroying code that is still running.
 */
#include "engine/action/ActionRunner.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace veltrow {

bool ActionStep::isInterrupted() const {
    return stopped || !node.isInScene();
}

void ActionRunner::add(Owned<Action> action, int tag, std::uint64_t round) {
    if (action) {
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), tag, round}));
    }
}

void ActionRunner::stop(int tag) {
    for (const auto& entry : entries_) {
        entry->stopped = entry->stopped || entry->tag == tag;
    }
}

void ActionRunner::stopAll() {
    for (const auto& entry : entries_) {
        entry->stopped = true;
    }
}

Action* ActionRunner::find(int tag) const {
    for (const auto& entry : entries_) {
        if (!entry->stopped && entry->tag == tag) {
            return entry->action.get();
        }
    }
    return nullptr;
}

int ActionRunner::count() const {
    return static_cast<int>(std::ranges::count(entries_, false, &Entry::stopped));
}

void ActionRunner::advance(Node& node, double seconds, std::uint64_t round) {
    // The index and the fresh size check survive a callback that adds an action and makes the
    // vector reallocate.
    for (std::size_t i = 0; i < entries_.size() && node.isInScene(); ++i) {
        Entry& entry = *entries_[i];
        // An action added under the current round number waits for a later round.
        if (entry.stopped || entry.addedInRound == round) {
            continue;
        }
        if (!std::exchange(entry.started, true)) {
            entry.action->start(node);
        }
        ActionStep step{node, seconds, entry.stopped};
        if (entry.action->advance(step)) {
            entry.stopped = true;
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
}

} // namespace veltrow
