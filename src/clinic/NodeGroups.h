#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

// What the mouth and the mini-games do to whole groups of teeth, stains and cracks.

void setOpacityOfAll(const NodeList& nodes, int opacity);
void setVisibilityOfAll(const NodeList& nodes, bool visible);
/// Shows the group's children that carry the tag, such as the chosen hat, and hides the others.
void showOnlyTag(const Node& group, int tag);

NodeList visibleOnes(NodeList nodes);
NodeList hiddenOnes(NodeList nodes);
NodeList withOpacity(NodeList nodes, int opacity);
NodeList withoutOpacity(NodeList nodes, int opacity);
NodeList withTag(NodeList nodes, int tag);

/// Lets a germ bob for ever, at a height and pace of its own.
void bobGerm(Node& germ);

} // namespace veltrow
