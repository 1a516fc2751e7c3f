/*
 * Prints prefixed lines to stderr and passes problems and traces on to one replaceable observer
 * shared by the whole process. A missing resource reaches both of the observer's callbacks, first
 * as a problem and then as a trace.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace veltrow {
namespace {

LogObserver& currentObserver() {
    static LogObserver observer;
    return observer;
}

} // namespace

void logInfo(std::string_view line) {
    // A string_view need not end in a zero byte, so the precision bounds what is printed.
    std::fprintf(stderr, "veltrow: %.*s\n", static_cast<int>(line.size()), line.data());
}

void logDetail(std::string_view line) {
    if (std::getenv("VELTROW_VERBOSE")) {
        logInfo(line);
    }
}

void logProblem(std::string_view line) {
    logInfo(line);
    if (currentObserver().onProblem) {
        currentObserver().onProblem(line);
    }
}

void logMissing(std::string_view why, std::string_view name) {
    logProblem(std::string(why).append(": ").append(name));
    trace("missing", name);
}

void trace(std::string_view kind, std::string_view name) {
    if (currentObserver().onTrace) {
        currentObserver().onTrace(kind, name);
    }
}

void setLogObserver(LogObserver observer) {
    currentObserver() = std::move(observer);
}

} // namespace veltrow
