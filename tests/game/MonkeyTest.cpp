/*
 * Alternates orderly play with bursts of random input and checks that a visit can still be
 * finished after each burst. The seed picks the screen shape, the save and the host, and also
 * drives the monkey's draws. Autoplayer and Monkey act on the same game, whose frame hook looks
 * for doubled nodes while either of them plays.
 */
#include "harness/play/Monkey.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "framework/StepEndView.h"
#include "harness/Saves.h"
#include "harness/play/Autoplayer.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/HostVideo.h"
#include "hosts/desktop/StandInServer.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/ZhiLiaoView.h"

#include <algorithm>
#include <array>

namespace veltrow {
namespace {

constexpr std::array<Size, 3> kShapes{{{680, 1210}, {720, 1600}, {768, 1024}}};
constexpr int kShortestBurst = 60;
constexpr int kLongestBurst = 700;
/// The monkey takes over at any time up to this far into a visit.
constexpr int kVisitSeconds = 110;
constexpr int kFramesPerCheck = 90;

// Counts direct children only, and types derived from T as well.
template <class T>
long countChildren(const Node& node) {
    return std::ranges::count_if(node.children(),
                                 [](const Node& each) { return dynamic_cast<const T*>(&each); });
}

/// A step that runs twice need not stop the game, but it leaves two of something.
void expectNothingTwice(const Node& scene) {
    // A failed ASSERT leaves only this function, so the caller has to look at HasFailure() itself.
    for (const Node* node : descendants(scene)) {
        if (dynamic_cast<const ZhiLiaoCaoZuoView*>(node) || dynamic_cast<const ZhiLiaoView*>(node)) {
            ASSERT_LE(countChildren<ZhiLiaoCaoZuoView>(*node), 1) << "in " << node->typeName();
            ASSERT_LE(countChildren<StepEndView>(*node), 1) << "in " << node->typeName();
        }
        ASSERT_LE(node->children("duigou").size(), 1U) << "ticks on " << node->name();
        ASSERT_LE(node->children("drop_view").size(), 1U);
        ASSERT_LE(node->children("ren_animate").size(), 1U);
    }
}

// Taps the middle of a host page, but leaves a HostVideo alone. The plus turns the lambda into a
// plain function pointer.
const Lesson kHostPage(+[](Autoplayer& player, HostPage& page) {
    if (!dynamic_cast<HostVideo*>(&page)) {
        player.finger().tap(windowSize().centre());
    }
});

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Starts the game as the desktop player does: with its pages, video, banner and promotion lists.
    void startOnTheDesktop() {
        setenv("HOME", folder.path().c_str(), 1); // For the photos.
        // Without this variable the XDG rules fall back to .config under HOME, which is now the
        // test's folder.
        unsetenv("XDG_CONFIG_HOME");
        // The server has to exist before game(), which takes over its address during construction.
        options.server = server_.emplace().address();
        game();
        // Made after game(), because HeadlessGame installs its own ScriptedHost while it is
        // constructed.
        host_.emplace(DesktopHost::Settings{.hasBanner = true}).call({"onAllInit"});
    }

private:
    // Members go in reverse order, so the desktop host is destroyed before the server.
    std::optional<StandInServer> server_;
    std::optional<DesktopHost> host_;
};

// tools/soak runs this with other seeds and more inputs.
TEST_P(MonkeyTest, AfterEveryBurstTheVisitCanStillBeFinished) {
    const int seed = fromEnvironment("VELTROW_SEED", GetParam());
    const int inputs = fromEnvironment("VELTROW_INPUTS", 1200);
    options.seed = static_cast<unsigned>(seed);
    options.size = kShapes.at(options.seed % kShapes.size());
    // Of the seeds 0 to 7, 0 and 4 make a first start, 2 and 6 a veteran without coins, and the
    // odd ones a veteran with 5000.
    if (seed % 4 != 0) {
        options.saved = veteranSave(seed % 2 == 0 ? 0 : 5000);
    }
    // True for the seeds 0, 1, 5 and 6.
    if (seed % 5 < 2) {
        startOnTheDesktop();
    }
    Monkey monkey(game(), options.seed);
    Autoplayer player(game());
    // Replaces the default hook, so it must step the engine itself. After a first failure the
    // checks stop, or the same doubled node would be reported again and again.
    game().frame = [this, frames = 0]() mutable {
        engine().step();
        if (++frames % kFramesPerCheck == 0 && !HasFailure()) {
            expectNothingTwice(game().scene());
        }
    };

    // Looked at only between bursts, so the last burst may go past the wanted number.
    while (monkey.inputsSoFar() < inputs) {
        player.habits.isCareless = monkey.draw(2) == 0;
        // Drawn in hundredths of a second: a draw of 2550 lets the player go on for 25.5 seconds.
        const double takeOver = game().time() + monkey.draw(kVisitSeconds * 100) / 100.0;
        ASSERT_TRUE(player.playUntil([&] { return game().time() >= takeOver; }));
        std::printf("let loose in %s\n", player.whereabouts().c_str());
        monkey.burst(kShortestBurst + monkey.draw(kLongestBurst - kShortestBurst));

        if (!player.playVisits(1)) {
            player.look("stuck");
            FAIL() << "stuck in " << player.whereabouts();
        }
        // Gives sounds a second to end before a loop that still plays counts as left over.
        game().wait(1);
        EXPECT_THAT(audio().loops(), testing::IsEmpty());
        EXPECT_GE(store().getInt("jinbi"), 0);
        events.clear();
    }
    std::printf("%ld inputs\n", monkey.inputsSoFar());
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(0, 8));

} // namespace
} // namespace veltrow
