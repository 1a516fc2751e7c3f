/*
 * Follows the first seconds of a run from the consent screen over the logo to the home scene, and
 * checks the start report, the drawing surface and the splitting of lists. Options are set before
 * the first call of game(), and inEarlierRun() plays a run whose saved data the next one finds.
 */
#include "app/DataManager.h"
#include "app/GameMain.h"
#include "app/LoadingView.h"
#include "app/LogoView.h"
#include "app/ScreenManager.h"
#include "bridge/YinSiView.h"
#include "engine/Engine.h"
#include "engine/http/Http.h"
#include "engine/render/Renderer.h"
#include "hosts/desktop/LoopbackServer.h"
#include "support/GameTest.h"

#include <atomic>

namespace veltrow {
namespace {

using StartTest = GameTest;
using testing::ElementsAre;

TEST_F(StartTest, ConsentLeadsThroughTheLogoToTheCurtainAndIsAskedOnce) {
    inEarlierRun([&] {
        game().wait(2);
        EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::None);
        for (const char* hidden : {"set_on", "xinxi_view", "banner_bg"}) {
            EXPECT_FALSE(game().node(hidden).isShown()) << hidden;
        }
        finger().tap(game().node("agree"));
        ASSERT_TRUE(game().waitUntil([&] { return game().find<LogoView>(); }));
        ASSERT_TRUE(game().waitUntil([&] { return game().find<LoadingView>(); }));
        EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::Home);
    });
    // A second run begins here. The consent given in the earlier one is remembered, so the logo is
    // up at once.
    EXPECT_TRUE(game().find<LogoView>());
    EXPECT_FALSE(game().find<YinSiView>());
    EXPECT_THAT(events.requests(), testing::IsEmpty());
}

TEST_F(StartTest, TheStartIsReportedEvenBeforeConsent) {
    std::atomic<int> reports = 0;
    LoopbackServer server;
    server.Post("/port/api/setIp", [&](const httplib::Request& request, httplib::Response&) {
        // Adds 1 for a report with the expected app_id and 0 for another. The handler runs on a
        // server thread, hence the atomic counter.
        reports += request.get_param_value("app_id") == "210";
    });
    options.server = server.start();
    ASSERT_TRUE(game().waitUntil([] { return !http().busy(); }));
    EXPECT_EQ(reports, 1);
}

TEST_F(StartTest, TheSurfaceHasFullColourWithDepthAndStencil) {
    game().wait(1);
    ASSERT_NE(engine().renderer(), nullptr);
    EXPECT_EQ(SurfaceFormat::ofCurrentContext(), GameMain::surfaceFormat());
}

TEST(DataManagerTest, SplittingLeavesOutEmptyPieces) {
    EXPECT_THAT(DataManager::getStringVector(",a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(DataManager::getStringVector(",", ","), ElementsAre());
    // The separator counts as a whole, so the single colon in "a:b" stays.
    EXPECT_THAT(DataManager::getStringVector("a:b::c", "::"), ElementsAre("a:b", "c"));
}

} // namespace
} // namespace veltrow
