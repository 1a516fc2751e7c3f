/*
 * Turns JSON files into skeletons and atlases and files them in two maps, from which callers get
 * shared, constant data. An entry is parsed in full before it goes into its map. Loading the same
 * name again replaces the entry, while those who hold the old one keep it.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/files/Fields.h"
#include "engine/files/Json.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/Skeleton.h"

namespace veltrow {
namespace {

Skeleton parseSkeleton(const Value& file) {
    Skeleton skeleton{valueAs<std::string>(file["name"]), NodePlan::parseTree(file["root"]), {}};
    // The tree has to be parsed first, since its node count goes into each timeline.
    const int nodeCount = skeleton.root.count();
    for (const Value& animation : file["animations"].items()) {
        const int playCount = valueAs<int>(animation["playCount"]);
        // Zero is allowed and loops. A negative count is how SkeletonNode::play() is asked for the
        // stored one, so it cannot be stored itself.
        require(playCount >= 0, "a play count is negative");
        skeleton.animations.insert_or_assign(
            valueAs<std::string>(animation["name"]),
            Skeleton::Animation{std::make_shared<Timeline>(animation, nodeCount), playCount});
    }
    return skeleton;
}

Atlas parseAtlas(const Value& file, std::string_view folder) {
    Atlas atlas{std::string(folder) + valueAs<std::string>(file["sheet"]), {}};
    for (const auto& [name, value] : file["parts"].entries()) {
        const auto box = valueAs<std::vector<float>>(value);
        require(box.size() == 4 && box[2] > 0 && box[3] > 0, "a part has no box");
        // From corner and size to two corners: 10, 20, 30, 40 becomes (10, 20) to (40, 60).
        atlas.parts[name] = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    }
    return atlas;
}

template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view name) {
    // The maps compare with std::less<>, so a view is looked up without making a string.
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

bool SkeletonLibrary::loadSkeleton(std::string_view file) {
    return parseFile(file, [this](const std::string& bytes) {
        const Value document = parseJson(bytes);
        // Filed under the armature's name; the skeleton's own name is a separate field, which
        // leads to its atlas.
        skeletons_.insert_or_assign(valueAs<std::string>(document["armature"]),
                                    std::make_shared<Skeleton>(parseSkeleton(document)));
    });
}

bool SkeletonLibrary::loadAtlas(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    // Keeps the slash, so that the sheet's name can be appended: "a/b.json" gives "a/", and a bare
    // "b.json" gives an empty folder.
    const std::string_view folder = slash == std::string_view::npos ? "" : file.substr(0, slash + 1);
    return parseFile(file, [this, folder](const std::string& bytes) {
        const Value document = parseJson(bytes);
        atlases_.insert_or_assign(valueAs<std::string>(document["name"]),
                                  std::make_shared<Atlas>(parseAtlas(document, folder)));
    });
}

std::shared_ptr<const Skeleton> SkeletonLibrary::skeleton(std::string_view armature) const {
    return lookUp(skeletons_, armature);
}

std::shared_ptr<const Atlas> SkeletonLibrary::atlas(std::string_view name) const {
    return lookUp(atlases_, name);
}

} // namespace veltrow
