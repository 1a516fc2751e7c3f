/*
 * Loads a layout file as a node tree and, if the file has one, a timeline to animate it. Both come
 * from one parsed result, so a layout and its timeline share a single reading while the cache
 * holds it.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/action/Actions.h"
#include "engine/files/Json.h"
#include "engine/files/ParsedFiles.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/layout/NodePlan.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TimelineAction.h"

namespace veltrow {
namespace {

struct LayoutFile {
    NodePlan root;
    std::shared_ptr<const Timeline> timeline;

    static LayoutFile parse(const std::string& bytes) {
        const Value document = parseJson(bytes);
        LayoutFile file{NodePlan::parseTree(document["root"]), nullptr};
        if (const Value& timeline = document["timeline"]; !timeline.isNull()) {
            // Needs the node count of the tree, so the root is parsed first.
            file.timeline = std::make_shared<Timeline>(timeline, file.root.count());
        }
        return file;
    }
};

} // namespace

Owned<Node> loadLayout(std::string_view path) {
    auto root = create<LayoutRoot>();
    // For an unusable file the caller still gets a root, just one that was not built from a plan.
    if (const auto file = parsedFiles().get<LayoutFile>(path)) {
        root->build(file->root);
    }
    return root;
}

Owned<Action> loadTimeline(std::string_view path, bool loop) {
    const auto file = parsedFiles().get<LayoutFile>(path);
    if (!file || !file->timeline) {
        // Gives callers an action even without a timeline; `playTimeline` uses the result
        // unchecked.
        return delay(0);
    }
    return std::make_unique<TimelineAction>(file->timeline, loop ? TimelineAction::kForever : 1);
}

void playTimeline(Node& root, std::string_view path, bool loop, int tag) {
    Owned<Action> timeline = loadTimeline(path, loop);
    timeline->start(root);
    root.run(std::move(timeline), tag);
}

} // namespace veltrow
