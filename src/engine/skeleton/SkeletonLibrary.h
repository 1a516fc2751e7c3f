#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace veltrow {

struct Atlas;
struct Skeleton;

/// The skeletons and atlases loaded so far, under the names stored in their files. They stay for the whole
/// run.
class SkeletonLibrary {
public:
    /// Both log a missing or malformed file and return false.
    bool loadSkeleton(std::string_view file);
    bool loadAtlas(std::string_view file);

    /// Null when no loaded file holds it.
    std::shared_ptr<const Skeleton> skeleton(std::string_view armature) const;
    std::shared_ptr<const Atlas> atlas(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> skeletons_;
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases_;
};

SkeletonLibrary& skeletons();

} // namespace veltrow
