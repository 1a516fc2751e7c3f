/*
 * Answers the game's host calls from a script and schedules the callbacks that would follow. It
 * registers itself on construction and leaves no host behind when destroyed.
 */
#include "harness/ScriptedHost.h"

#include "bridge/HostCallbacks.h"

namespace veltrow {

ScriptedHost::ScriptedHost(bool silent) : silent_(silent) {
    setHost(this);
    if (!silent_) {
        deliverHostCallback(HostCallback::kVideoReady);
    }
}

ScriptedHost::~ScriptedHost() {
    setHost(nullptr);
}

std::optional<std::string> ScriptedHost::call(const HostCall& request) {
    // Noted before any answer is looked up, so calls with a prepared answer are recorded too.
    if (request.signature == HostCall::kTakesText) {
        lastText = request.text;
    }
    // Prepared answers go first, even for a silent host, and replace the built-in reactions below.
    if (const auto answer = answers.find(request.method); answer != answers.end()) {
        return answer->second;
    }
    if (!silent_ && request.method == "getSDPictures") {
        // Hands out photo1.png, photo2.png and so on; only the path is made here.
        return photos.emplace_back(album_.file("photo" + std::to_string(photos.size() + 1) + ".png"));
    }
    if (!silent_ && request.method == "onAllInit") {
        deliverHostCallbackAfter(0, HostCallback::kInstalledApps);
        return "";
    }
    if (!silent_ && request.method == "showSplash") {
        deliverHostCallbackAfter(kSplashSeconds, HostCallback::kSplashClosed);
        return "";
    }
    if (!silent_ && request.method == "showRewardVideo") {
        deliverHostCallbackAfter(kVideoSeconds, HostCallback::kVideoCompleted);
        deliverHostCallbackAfter(kVideoSeconds, HostCallback::kVideoReady);
        return "";
    }
    return std::nullopt;
}

} // namespace veltrow
