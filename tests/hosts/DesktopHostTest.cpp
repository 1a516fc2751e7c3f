/*
 * Runs the desktop host around a headless game and checks its pages, reward video, back key and
 * banner. Each test starts on the consent screen, and those that need the game itself go on to the
 * home screen. Results are read from the scene, the stored coins and a flag that the host's quit
 * callback sets.
 */
#include "hosts/desktop/DesktopHost.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "bridge/RewardVideoLoadingView.h"
#include "bridge/SDKManager.h"
#include "hosts/desktop/HostVideo.h"
#include "services/GouMaiBuGouView.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

class Desktop : public ServiceTest {
protected:
    /// Takes over on the consent screen.
    void start(bool hasBanner = false) {
        // The saved values are cleared before game() is called, so that consent is asked for
        // again.
        options.saved.clear();
        game();
        // Quitting just sets a flag, so the test runs on and can check it.
        host.emplace(DesktopHost::Settings{hasBanner, [this] { hasQuit = true; }});
    }

    void goHome() {
        press("agree");
        game().wait(5);
        // A failed ASSERT leaves this helper alone; the calling test still continues.
        ASSERT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::Home);
    }

    std::optional<DesktopHost> host;
    bool hasQuit = false;
};

// The pages close at the same path that declines consent. If the closing tap fell through, hasQuit
// would already be true after the loop; the last press, with no page open, does quit.
TEST_F(Desktop, APageTakesTheTapThatClosesIt) {
    start();
    for (const char* method :
         {"onYinSiZhengCe", "onYinSiZhengCeErTong", "ShowZfcmJiSuan", "onCommon", "onApp"}) {
        callHost({method});
        EXPECT_TRUE(game().shows("host_page")) << method;
        press("di/disagree");
        EXPECT_FALSE(game().find("host_page")) << method;
    }
    EXPECT_FALSE(hasQuit);
    press("di/disagree");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Desktop, TheVideoPaysOnlyAtItsEndAndIsAlwaysReadyAgain) {
    start();
    goHome();
    UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
    game().wait(kPopupSeconds);
    press("kanshipin");
    // Closed early, the video must pay nothing even after its full length has passed. The second
    // one is tapped elsewhere, runs to its end and pays 200.
    finger().tap(game().node<HostVideo>().ui().child("close"));
    game().wait(HostVideo::kSeconds);
    EXPECT_EQ(store().getInt("jinbi"), 0);

    press("kanshipin");
    finger().tap({340, 600});
    game().wait(HostVideo::kSeconds);
    EXPECT_EQ(store().getInt("jinbi"), 200);
    EXPECT_FALSE(game().find<HostVideo>());

    SDKManager::getInstance().showBanner();
    // This host was started without a banner, so asking for one must not lift the screen.
    EXPECT_EQ(MainLayer::getInstance().y(), 0);
}

TEST_F(Desktop, TheBackKeyClosesAPageOrTheVideoAndDoesNotReachTheGame) {
    start();
    goHome();
    UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
    game().wait(kPopupSeconds);
    press("kanshipin");
    // The first back key meets the video and the second the page, and neither may open the exit
    // dialog. The third finds nothing of the host's open, and does.
    game().back();
    callHost({"onCommon"});
    game().back();
    EXPECT_FALSE(game().find<HostPage>());
    EXPECT_FALSE(game().find("tuichu_view"));
    game().wait(HostVideo::kSeconds);
    EXPECT_FALSE(game().find<RewardVideoLoadingView>());
    EXPECT_EQ(store().getInt("jinbi"), 0);
    game().back();
    EXPECT_TRUE(game().find("tuichu_view"));
}

TEST_F(Desktop, TheBannerFitsUnderTheLiftedScreen) {
    start(true);
    goHome();
    SDKManager::getInstance().showBanner();
    const Node& banner = game().node("host_banner");
    EXPECT_TRUE(banner.isShown());
    // The screen's lower edge must be at or above the banner's top, or the two would overlap.
    EXPECT_GE(MainLayer::getInstance().y(), banner.childAt(0).worldBox().max.y);
    SDKManager::getInstance().hideBanner();
    EXPECT_FALSE(banner.isShown());
}

} // namespace
} // namespace veltrow
