#pragma once

#include "bridge/promotion/AppType.h"
#include "engine/scene/Node.h"

// What every cell that shows a promoted app is made of. A filled cell's node is named after its app.

namespace veltrow {

inline constexpr std::string_view kSpinnerName = "app_loading";
/// Of the one spinner that wanders from cell to cell.
inline constexpr int kFaintSpinner = 155;

/// How much of a name a small slot shows, in bytes.
inline constexpr std::size_t kShortName = 18;

Node& addSpinner(Node& parent, int opacity = Node::kOpaque);
/// Puts a node over the middle of another, wherever in the tree that is.
void placeOver(Node& node, const Node& target);
void hideChildren(const Node& parent);

/// The whole characters among the first `bytes` bytes.
std::string_view cutName(std::string_view name, std::size_t bytes);
/// Names the cell after the app, and writes as much of the name into the label as its box has lines for,
/// to at most `bytes` bytes.
void nameCell(Node& cell, Node& label, const APP_TYPE& app, std::size_t bytes = std::string_view::npos);

/// Puts the app's icon behind the frame, stretched as if it were `spare` pixels larger than it is.
/// An icon that is no picture leaves the frame empty.
Node& addIconSprite(Node& frame, const APP_TYPE& app, float spare = 0);

/// Hands the cell's app to the host. False if the list has none of that name.
bool openAppOf(const Node& cell, const AppList& apps);

} // namespace veltrow
