/*
 * Measures a drag in a node's own surroundings and picks a tool variant's node by tag.
 */
#include "treatment/common/HandWork.h"

#include "engine/scene/Node.h"
#include "treatment/ZhiLiaoGongJuManager.h"

namespace veltrow {

Vec2 draggedBy(const Node& node, Vec2 from, Vec2 to) {
    return node.worldToParent(to) - node.worldToParent(from);
}

// Every tag but the ordinary one gives "2".
Node& variantOf(const Node& layout, const char* stem, int tag) {
    return layout.child(std::string(stem) + (tag == ZhiLiaoGongJuManager::kOrdinaryTag ? "1" : "2"));
}

} // namespace veltrow
