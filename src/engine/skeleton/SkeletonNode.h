#pragma once

#include "engine/layout/LayoutRoot.h"

namespace veltrow {

class Texture;
struct Atlas;
struct Skeleton;

/// Shows an armature of the skeleton library and plays its animations.
class SkeletonNode : public LayoutRoot {
public:
    /// As a play count: the one stored in the file.
    static constexpr int kAsStored = -1;

    SkeletonNode() = default;
    /// An armature that is not loaded, or whose atlas is not, is logged and shows nothing.
    explicit SkeletonNode(std::string_view armature);

    /// Starts over with that animation. A play count of 0 loops.
    void play(std::string_view animation, int playCount = kAsStored);

    void showPicture(Sprite& sprite, const std::string& part) const override;

protected:
    void init() override;

private:
    std::shared_ptr<const Skeleton> skeleton_;
    std::shared_ptr<const Atlas> atlas_;
    std::shared_ptr<Texture> sheet_;
};

} // namespace veltrow
