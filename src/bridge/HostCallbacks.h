#pragma once

#include <span>
#include <string_view>

namespace veltrow {

/// Something the host can tell the game.
struct HostCallback {
    /// "Class.method"
    std::string_view name;
    /// Only "APPListManager.setAppList" reads the text.
    void (*run)(std::string_view text);
};

std::span<const HostCallback> hostCallbacks();

/// Acts at once, so it must be called on the game's thread. False if there is no such callback.
bool deliverHostCallback(std::string_view name, std::string_view text = {});

} // namespace veltrow
