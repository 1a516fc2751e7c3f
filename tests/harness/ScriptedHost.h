#pragma once

#include "bridge/Host.h"
#include "harness/TempFolder.h"

#include <map>
#include <vector>

namespace veltrow {

/// The host of tests and of the driver. It shows nothing: it reports that no app is installed, closes the
/// splash, and always has a video ready that plays to its end. A silent one does none of this, and leaves the
/// callbacks to the test.
class ScriptedHost : public Host {
public:
    static constexpr float kSplashSeconds = 0;
    static constexpr float kVideoSeconds = 1;

    /// Becomes the game's host for as long as it lives.
    explicit ScriptedHost(bool silent);
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    std::optional<std::string> call(const HostCall& request) override;

    /// What the methods that return a text answer, by method name.
    std::map<std::string, std::string, std::less<>> answers;
    /// The argument of the last call that had one.
    std::string lastText;
    /// The paths handed out for photos, all in a folder that goes with the host.
    std::vector<std::string> photos;

private:
    TempFolder album_;
    bool silent_;
};

} // namespace veltrow
