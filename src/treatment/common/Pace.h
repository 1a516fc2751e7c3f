#pragma once

namespace veltrow {

// The pauses between steps that most mini-games share, in seconds.

/// While a tray slides in.
inline constexpr float kTrayInSeconds = 0.5f;
/// While a tray turns its page.
inline constexpr float kPageSeconds = 0.6f;
/// A breath after something is finished.
inline constexpr float kPauseSeconds = 0.5f;
/// From the applause to the end of a game, and the longer form of it.
inline constexpr float kApplauseSeconds = 2;
inline constexpr float kLongApplauseSeconds = 2.5f;

} // namespace veltrow
