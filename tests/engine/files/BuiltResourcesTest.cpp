// What the art package writes, the engine must read: any log line fails these tests.

#include "engine/EngineTest.h"
#include "engine/files/PropertyList.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"

#include <filesystem>

namespace veltrow {
namespace {

// Walks the packaged files next to the program, so a newly added resource is tested without being
// listed here.
class BuiltResourcesTest : public EngineTest {
protected:
    // Lets resources that name a file without its folder find it in one of these.
    BuiltResourcesTest() {
        for (const char* searched : {"common", "sound", "particle"}) {
            files().addSearchPath(searched);
        }
    }

    static std::vector<std::filesystem::path> endingIn(std::string_view ending) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::besideProgram())) {
            if (entry.path().native().ends_with(ending)) {
                found.push_back(entry.path());
            }
        }
        // Without this check, a package that lacks the whole kind of file would pass, because the
        // loops would have nothing to do.
        EXPECT_FALSE(found.empty());
        return found;
    }
};

TEST_F(BuiltResourcesTest, EveryLayoutLoadsAndPlays) {
    for (const auto& path : endingIn(".csb")) {
        playTimeline(scene().addChild(loadLayout(path.native())), path.native(), true);
    }
    // The layouts stay in the scene and play side by side for 4 seconds, so problems that appear
    // only during playback are logged too.
    steps(240);
}

TEST_F(BuiltResourcesTest, EveryParticleFileShowsSomething) {
    for (const auto& path : endingIn(".plist")) {
        auto& system = scene().add<ParticleSystem>(path.native());
        system.setPosition(stage().size().centre());
        bool isSeen = false;
        // An effect may start slowly, so it gets up to 300 steps, or 5 seconds, and the loop ends
        // at the first frame with something drawn.
        for (int i = 0; i < 300 && !isSeen; ++i) {
            steps(1);
            isSeen = !engine().buildFrame().vertices().empty();
        }
        EXPECT_TRUE(isSeen) << path;
        // Otherwise the particles of this file could make the next one look visible.
        system.removeFromParent();
    }
}

TEST_F(BuiltResourcesTest, EverySkeletonLoadsAndPlays) {
    for (const auto& path : endingIn("_ske.json")) {
        // The folder's name is the stem of the rest: a folder "cat" must hold "cat_tex.json", with
        // an armature "cat_armature" and an animation "cat_animation". Skeleton and atlas are
        // loaded before the node that uses them.
        const std::string name = path.parent_path().filename();
        skeletons().loadSkeleton(path.native());
        skeletons().loadAtlas((path.parent_path() / (name + "_tex.json")).native());
        scene().add<SkeletonNode>(name + "_armature").play(name + "_animation");
    }
    steps(600);
}

TEST_F(BuiltResourcesTest, EveryLanguageFileHoldsTexts) {
    for (const auto& path : endingIn(".xml")) {
        const Value records = readPropertyList(path.native());
        // A file that yields no records is reported by itself, since the loop below would pass
        // over it in silence.
        EXPECT_FALSE(records.items().empty()) << path;
        for (const Value& record : records.items()) {
            EXPECT_NE(record["info"].text(), "") << path << record["id"].text();
        }
    }
}

} // namespace
} // namespace veltrow
