#pragma once

namespace veltrow {

// The saved keys that views read and write directly, without `LocalManager`.

/// The privacy terms were accepted.
inline constexpr const char* kConsentKey = "yinsi_agree";
/// The host may ask for its permissions.
inline constexpr const char* kPermissionWantedKey = "isAuthority";
/// The host has been told to ask for them.
inline constexpr const char* kPermissionAskedKey = "isAuthority2";

} // namespace veltrow
