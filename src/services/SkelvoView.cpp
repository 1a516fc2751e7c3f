/*
 * Derives both the armature's and the animation's name from one export name and plays them.
 */
#include "services/SkelvoView.h"

#include "engine/skeleton/SkeletonNode.h"

namespace veltrow {

void SkelvoView::addSkelvoAnimate(const std::string& name, int playTimes) {
    add<SkeletonNode>(name + "_armature").play(name + "_animation", playTimes);
}

} // namespace veltrow
