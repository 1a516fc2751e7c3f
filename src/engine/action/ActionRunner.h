#pragma once

#include "engine/Owned.h"
#include "engine/action/Action.h"

#include <cstdint>
#include <vector>

namespace veltrow {

/// The actions of one node. An action may start and stop others, or itself, while it runs.
class ActionRunner {
public:
    void add(Owned<Action> action, int tag, std::uint64_t round);
    void stop(int tag);
    void stopAll();

    Action* find(int tag) const;
    int count() const;
    bool isIdle() const { return entries_.empty(); }

    void advance(Node& node, double seconds, std::uint64_t round);

private:
    struct Entry {
        Owned<Action> action;
        int tag;
        std::uint64_t addedInRound;
        bool started = false;
        bool stopped = false;
    };

    // Each on the heap, so that it stays put while its callback adds more.
    std::vector<Owned<Entry>> entries_;
};

} // namespace veltrow
