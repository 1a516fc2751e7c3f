#pragma once

#include "engine/layout/NodePlan.h"

#include <map>
#include <memory>

namespace veltrow {

class Timeline;

/// The content of a _ske.json file: a tree of bones and slots, and its animations by name.
struct Skeleton {
    struct Animation {
        std::shared_ptr<const Timeline> timeline;
        int playCount = 0;
    };

    /// Also the name of its atlas.
    std::string name;
    NodePlan root;
    std::map<std::string, Animation, std::less<>> animations;
};

/// The content of a _tex.json file: a picture, and each part's pixels counted from its top left.
struct Atlas {
    std::string sheet;
    std::map<std::string, Rect, std::less<>> parts;
};

} // namespace veltrow
