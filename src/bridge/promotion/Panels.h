#pragma once

#include "engine/scene/Node.h"

// What the promotion panels share: they lie over everything, slide in from the left and keep the banner away.

namespace veltrow {

/// The names of the open panels among the scene's children.
inline constexpr std::string_view kAppViewName = "app_view";
inline constexpr std::string_view kTuiChuViewName = "tuichu_view";
inline constexpr std::string_view kCaiViewName = "cai_view";

/// Adds a panel to the scene: over everything but a view that would get the touches meant for it.
void openPanel(Owned<Node> panel);

/// Whether the more-apps panel or the exit dialog is open.
bool isAppViewOrExitDialogOpen();

enum class SlideTo { Left = -1, Right = 1 };

void slideIn(Node& panel);
/// Ends by removing the panel.
Owned<Action> slideOut(SlideTo side);

/// For a panel's `onExit`: brings the banner back, unless another panel that keeps it away is open or the
/// screen is the home.
void releaseBanner(Node& panel);

/// Calls `getHttp` at once if the view's lists are ready, else ten times a second until it stops that action.
void pollForLists(Node& view, bool areReady, int actionTag, const std::function<void()>& getHttp);

} // namespace veltrow
