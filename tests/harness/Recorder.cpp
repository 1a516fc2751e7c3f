/*
 * Copies the engine's log and trace messages into every living Recorder. The log has one observer,
 * which passes each message on to all recorders in a shared list.
 */
#include "harness/Recorder.h"

#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace veltrow {

namespace {

// Holds plain pointers; the constructor and destructor keep it to living recorders, which is also
// why they cannot be copied.
std::vector<Recorder*> listening;

} // namespace

Recorder::Recorder() {
    listening.push_back(this);
    const auto onProblem = [](std::string_view line) {
        for (Recorder* recorder : listening) {
            recorder->problems_.emplace_back(line);
        }
    };
    const auto onTrace = [](std::string_view kind, std::string_view name) {
        for (Recorder* recorder : listening) {
            recorder->events_.push_back({std::string(kind), std::string(name)});
        }
    };
    // Each new recorder sets equivalent observers again, which does no harm because they capture
    // nothing and read the shared list.
    setLogObserver({onProblem, onTrace});
}

Recorder::~Recorder() {
    std::erase(listening, this);
    // Only the last recorder to go removes the observer; the others still need it.
    if (listening.empty()) {
        setLogObserver({});
    }
}

std::vector<std::string> Recorder::names(std::string_view kind) const {
    std::vector<std::string> found;
    for (const Event& event : events_) {
        if (event.kind == kind) {
            found.push_back(event.name);
        }
    }
    return found;
}

int Recorder::count(std::string_view kind, std::string_view name) const {
    return static_cast<int>(std::ranges::count(names(kind), name));
}

std::vector<Recorder::Event> Recorder::take() {
    return std::exchange(events_, {});
}

std::vector<std::string> Recorder::takeProblems() {
    return std::exchange(problems_, {});
}

} // namespace veltrow
