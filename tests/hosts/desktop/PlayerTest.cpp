/*
 * Runs the built player in a shell with bad arguments, without its resources or without a display,
 * and checks the exit status and the message.
 */
#include "support/Shell.h"
#include "support/StrictTest.h"

namespace veltrow {
namespace {

using PlayerTest = StrictTest;

TEST_F(PlayerTest, WhatStopsItFromStartingIsSaidInOneLine) {
    const std::string player = builtProgram("veltrow");
    // The copy stands alone in a temporary folder, with no resources beside it.
    const std::string strayCopy = folder.file("veltrow");
    ASSERT_EQ(runShell("cp " + player + " " + strayCopy).status, 0);
    const struct {
        std::string command;
        int status;
        const char* says;
    } cases[] = {
        {player + " --version", 0, "Veltrow 1."},
        {player + " --loud", 2, "--loud"},
        {player + " --size 680", 2, "WxH"},
        {player + " --size 0x1210", 2, "WxH"},
        {player + " --size 680x99999999999", 2, "WxH"},
        {strayCopy, 1, "resources are missing"},
        {"SDL_VIDEODRIVER=x11 " + player, 1, "no display"},
    };
    for (const auto& [command, status, says] : cases) {
        // Starting from the root folder with DISPLAY unset keeps the caller's surroundings out of
        // the result. Error output is merged in, so ElementsAre demands exactly one line in total.
        const ShellResult run = runShell("unset DISPLAY; cd /; " + command + " 2>&1");
        EXPECT_EQ(run.status, status) << command;
        EXPECT_THAT(run.lines, testing::ElementsAre(testing::HasSubstr(says))) << command;
    }
}

} // namespace
} // namespace veltrow
