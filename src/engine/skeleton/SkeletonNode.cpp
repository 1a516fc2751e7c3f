/*
 * Shows an armature and runs its timelines as actions on this node. The constructor finds the
 * skeleton, then its atlas, then the sheet's texture, so a sheet_ that is set means the other two
 * are as well. init() and play() test it alone and do nothing without it.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/Log.h"
#include "engine/layout/TimelineAction.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace veltrow {
namespace {

constexpr int kAnimationTag = 1;

} // namespace

SkeletonNode::SkeletonNode(std::string_view armature) : skeleton_(skeletons().skeleton(armature)) {
    atlas_ = skeleton_ ? skeletons().atlas(skeleton_->name) : nullptr;
    if (atlas_) {
        sheet_ = textures().get(atlas_->sheet);
    } else {
        logMissing(skeleton_ ? "armature without an atlas" : "missing armature", armature);
    }
}

void SkeletonNode::init() {
    if (sheet_) {
        build(skeleton_->root);
    }
}

void SkeletonNode::play(std::string_view animation, int playCount) {
    if (!sheet_) {
        return;
    }
    const auto found = skeleton_->animations.find(animation);
    if (found == skeleton_->animations.end()) {
        logMissing("missing animation", animation);
        return;
    }
    const auto& [timeline, storedCount] = found->second;
    // With a stored count of 3, the default of -1 passes on 3, while an explicit 0 passes on 0 and
    // loops.
    auto action = std::make_unique<TimelineAction>(timeline, playCount < 0 ? storedCount : playCount);
    action->start(*this);
    // Animations share one tag, so this ends the earlier one; after run() it would hit the new one
    // too.
    stopAction(kAnimationTag);
    run(std::move(action), kAnimationTag);
}

void SkeletonNode::showPicture(Sprite& sprite, const std::string& part) const {
    const auto found = atlas_->parts.find(part);
    if (found == atlas_->parts.end()) {
        logMissing("missing part of " + atlas_->sheet, part);
    }
    // A missing part still replaces the name and picture, so the sprite does not go on showing its
    // earlier one.
    sprite.setAtlasPart(part, sheet_, found == atlas_->parts.end() ? Rect{} : found->second);
}

} // namespace veltrow
