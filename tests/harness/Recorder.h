#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// Keeps what the engine traces and logs while it lives. Several can listen at once.
class Recorder {
public:
    struct Event {
        std::string kind; ///< "sound", "host", "http" or "missing"
        std::string name;
    };

    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The names of the events of one kind, oldest first.
    std::vector<std::string> names(std::string_view kind) const;
    int count(std::string_view kind, std::string_view name) const;

    std::vector<std::string> sounds() const { return names("sound"); }
    std::vector<std::string> hostCalls() const { return names("host"); }
    std::vector<std::string> requests() const { return names("http"); }
    bool heard(std::string_view sound) const { return count("sound", sound) > 0; }

    /// Returns the events so far and forgets them.
    std::vector<Event> take();
    void clear() { events_.clear(); }

    /// Returns the lines logged as problems so far and forgets them.
    std::vector<std::string> takeProblems();

private:
    std::vector<Event> events_;
    std::vector<std::string> problems_;
};

} // namespace veltrow
