/*
 * Starts the game at its first use and can play an earlier run in a forked child, whose exit
 * status carries its failures back to the test.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace veltrow {

HeadlessGame& GameTest::game() {
    if (!game_) {
        game_ = std::make_unique<HeadlessGame>(options);
    }
    return *game_;
}

void GameTest::inEarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(game_) << "An earlier run must come before the game starts.";
    // A lock that another thread holds at the fork would stay locked in the child for good.
    ASSERT_EQ(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")), 1)
        << "An earlier run must come before any thread starts.";
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        playAndExit(play);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "The earlier run failed.";
}

void GameTest::playAndExit(const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // The game ends before the problems are taken, so those of its shutdown count too.
    game_.reset();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    // _exit() does not flush the streams.
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace veltrow
