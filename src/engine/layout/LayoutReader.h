#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// Builds the nodes of a .csb file, at rest. Never null: a missing or malformed file is logged and yields an
/// empty node.
Owned<Node> loadLayout(std::string_view path);

/// The file's timeline from frame 0, to be run on the root that `loadLayout` made of the same file. Unless it
/// loops, it ends holding its last frame. Never null: without a timeline it ends at once.
Owned<Action> loadTimeline(std::string_view path, bool loop);

/// Runs the timeline on that root and shows frame 0 now, so that the pose at rest is never drawn first.
void playTimeline(Node& root, std::string_view path, bool loop, int tag = Node::kNoTag);

} // namespace veltrow
