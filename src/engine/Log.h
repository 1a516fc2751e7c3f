#pragma once

#include <functional>
#include <string_view>

namespace veltrow {

/// Something is wrong and the game goes on: one line on stderr. In a test the line fails the test.
void logProblem(std::string_view line);

/// A resource or a layout's node is absent or malformed. Logs "`why`: `name`" and traces "missing".
void logMissing(std::string_view why, std::string_view name);

/// A diagnostic line on stderr that is nobody's fault.
void logInfo(std::string_view line);

/// The same for lines that come by the dozen: written only while VELTROW_VERBOSE is set.
void logDetail(std::string_view line);

/// Tells the observer what the game did: kinds are "sound", "host", "http" and "missing".
void trace(std::string_view kind, std::string_view name);

/// How tests and the driver listen in. Called on the main thread.
struct LogObserver {
    std::function<void(std::string_view line)> onProblem;
    std::function<void(std::string_view kind, std::string_view name)> onTrace;
};

void setLogObserver(LogObserver observer);

} // namespace veltrow
