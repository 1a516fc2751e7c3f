/*
 * Drives the game from the host's side: scripted answers and callbacks go in, and the calls
 * recorded in events, the layers and the current scene show what came of them. Covered are the
 * banner, interstitials, the splash, installed apps and reward videos. The managers are singletons
 * that the tests address directly, so a test that needs only them still calls game() first.
 */
#include "app/DataManager.h"
#include "app/HeadLayer.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "bridge/HostCallbacks.h"
#include "bridge/RewardVideoFailView.h"
#include "bridge/RewardVideoManager.h"
#include "bridge/SDKManager.h"
#include "support/ServiceTest.h"

#include <climits>

namespace veltrow {
namespace {

using testing::ElementsAre;

class Bridge : public ServiceTest {
protected:
    // The three layers must move together, and the banner's background is shown exactly when the
    // height is not zero.
    void expectLift(float height) {
        EXPECT_EQ(MainLayer::getInstance().y(), height);
        EXPECT_EQ(UiLayer::getInstance().y(), height);
        EXPECT_EQ(HeadLayer::getInstance().y(), height);
        EXPECT_EQ(game().shows("banner_bg"), height != 0);
    }

    SDKManager& sdk = SDKManager::getInstance();
};

TEST_F(Bridge, TheBannerLiftsTheLayersOnlyWhileLoadedAndWanted) {
    game().host().answers["getBannerHeight"] = "50";
    sdk.showBanner();
    expectLift(0);
    game().tell(HostCallback::kBannerLoaded);
    // The lift is the host's answer plus 15, here 50 + 15. Wanting the banner was not enough
    // before the host reported it loaded.
    expectLift(65);
    sdk.hideBanner();
    expectLift(0);
    sdk.showBanner();
    expectLift(65);
    // Closing also ends the loaded state, so wanting the banner again lifts nothing until the next
    // load report.
    game().tell("ADBannerManager.onBannerClose");
    sdk.showBanner();
    expectLift(0);
}

TEST_F(Bridge, AnyAnswerMakesABannerHeight) {
    game();
    EXPECT_EQ(sdk.getBannerHeight(), 15);
    // The leading whole number is read and 15 added: " +50.9px" gives 50 + 15 = 65 and "-5" gives
    // 10. Text that does not begin with a number counts as 0, and a number too large for an int
    // ends at INT_MAX instead of wrapping round.
    const std::map<std::string, int> cases = {
        {"", 15}, {"px50", 15}, {" +50.9px", 65}, {"-5", 10}, {"99999999999999999999999", INT_MAX}};
    for (const auto& [answer, height] : cases) {
        game().host().answers["getBannerHeight"] = answer;
        EXPECT_EQ(sdk.getBannerHeight(), height) << answer;
    }
}

TEST_F(Bridge, InterstitialsGoByScreenAndASecondProviderServesOncePerReport) {
    game().tell("ADATInterstialManager.onInterstitialSuccess");
    using enum CURRENTSCENE;
    // The order matters. The one success report above is used up by the first ZhiLiao, so the
    // second visit to the same scene falls back to showInterstitial.
    const std::pair<CURRENTSCENE, std::vector<std::string>> cases[] = {{XuanZe, {}},
                                                                       {ZhenDuan, {"showInterstitial"}},
                                                                       {ZhiLiao, {"showATInterstial"}},
                                                                       {ZhiLiao, {"showInterstitial"}},
                                                                       {ZhuangShi, {"showInterstitial"}},
                                                                       {ZhanShi, {}}};
    game().wait(1);
    for (const auto& [scene, calls] : cases) {
        ScreenManager::getInstance().changeScene(scene);
        // Cleared after the change of scene, so that just the calls of the following 0.55 seconds
        // are compared.
        events.clear();
        game().wait(0.55);
        EXPECT_EQ(events.hostCalls(), calls) << static_cast<int>(scene);
    }
}

TEST_F(Bridge, TheSplashLeadsOnOnlyFromTheLogo) {
    game().wait(5);
    EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::Logo);
    game().tell(HostCallback::kSplashClosed);
    game().wait(5);
    EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::Home);
    events.clear();
    // At Home the same callback must not lead on again; a hideBanner call would betray it.
    game().tell(HostCallback::kSplashClosed);
    game().wait(1);
    EXPECT_EQ(events.count("host", "hideBanner"), 0);
}

TEST_F(Bridge, EveryCallbackIsSafeAtAnyMomentAndTextsArrive) {
    // Each registered callback gets the same text, whether it expects one or not. The app list
    // read afterwards shows that the text arrived and that its empty piece was dropped.
    for (const HostCallback& callback : hostCallbacks()) {
        game().tell(callback.name, "org.a,,org.b");
    }
    EXPECT_THAT(DataManager::getInstance().getAppList(), ElementsAre("org.a", "org.b"));
    // This name is just the beginning of a real one, ADBannerManager.onBannerClose, and must not
    // match it.
    EXPECT_FALSE(deliverHostCallback("ADBannerManager.onBanner"));
    sdk.onApp("https://example.org/a", "org.a", false);
    EXPECT_EQ(game().host().lastText, "https://example.org/a");
}

TEST_F(Bridge, AVideoOpensALockedTool) {
    options.silentHost = false;
    options.saved.clear();
    game();
    Node& tool = game().scene().add<Node>();
    tool.setName("drill");
    tool.setTag(2);
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    // Both locks bear the tool's name and differ in the number, which is compared with the tag.
    // The video must open the second and leave the first closed.
    videos.locks = {{"drill", 1}, {"drill", 2}};
    videos.addNodeLock(tool, 0.2f);
    EXPECT_TRUE(tool.find("lock_rewardvideo"));
    videos.onClickNodeLock(tool);
    // A second click while the first request is under way must not ask for another video.
    videos.onClickNodeLock(tool);
    game().wait(ScriptedHost::kVideoSeconds + 0.3);
    EXPECT_EQ(events.count("host", "showRewardVideo"), 1);
    EXPECT_FALSE(videos.getNodeIsLock(tool));
    EXPECT_FALSE(tool.find("lock_rewardvideo"));
    EXPECT_FALSE(videos.locks[0].open);
}

TEST_F(Bridge, TheFailureNoticeClosesOnlyByItsButton) {
    game();
    UiLayer::getInstance().add<RewardVideoFailView>();
    // A stray tap in the corner comes first; the notice has to outlast it for its button to be
    // pressed.
    finger().tap({5, 5});
    press("ok");
    EXPECT_FALSE(game().find<RewardVideoFailView>());
}

} // namespace
} // namespace veltrow
