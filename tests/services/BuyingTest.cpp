/*
 * Follows a purchase from the price dialog to the offer of a reward video when coins run short.
 * The tests play the host themselves, telling the game that a video is ready, completed or closed.
 * They then compare the purchase count, the stored coins and the open dialogs. Game time has to be
 * advanced between these steps, because dialogs and rewards take a moment.
 */
#include "app/EffectLayer.h"
#include "app/UiLayer.h"
#include "bridge/HostCallbacks.h"
#include "bridge/RewardVideoManager.h"
#include "engine/audio/Audio.h"
#include "services/GouMaiBuGouView.h"
#include "services/GouMaiView.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

class Buying : public ServiceTest {
protected:
    void offerFor200() {
        game();
        // The callback counts purchases, so a test can tell a double purchase from a single one.
        UiLayer::getInstance().addSUINode(create<GouMaiView>()).addJiaGe(200, nullptr, [this] {
            ++purchases;
        });
        game().wait(kPopupSeconds);
    }

    /// Runs short of coins, and asks for the video that the game then offers.
    void startVideo() {
        offerFor200();
        press("goumai");
        // The host must report a video before the button is pressed, or the request never reaches
        // it.
        game().tell(HostCallback::kVideoReady);
        press("kanshipin");
    }

    static int coins() { return store().getInt("jinbi"); }

    int purchases = 0;
};

TEST_F(Buying, OneCoinShortBuysNothing) {
    // One below the price of 200: the dialog gives way to the offer of a video, and the coins
    // stay.
    options.saved["jinbi"] = 199;
    offerFor200();
    press("goumai");
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(coins(), 199);
    EXPECT_FALSE(game().find<GouMaiView>());

    press("kanshipin");
    EXPECT_EQ(events.count("host", "showRewardVideo"), 0) << "the host has no video ready";
    press("close");
    EXPECT_EQ(UiLayer::getInstance().childCount(), 0);
}

TEST_F(Buying, TheExactPriceBuysOnceHoweverFastTheTaps) {
    options.saved["jinbi"] = 200;
    offerFor200();
    // Cancelling comes first and must leave the 200 coins for the real purchase.
    press("quxiao");
    EXPECT_EQ(coins(), 200);

    offerFor200();
    EXPECT_EQ(factsOf(game().node("jiage")).text, "200");
    // This tap is followed by a press with no wait between them. A second purchase would show as a
    // count of 2.
    finger().tap(game().node("goumai"));
    EXPECT_EQ(EffectLayer::getInstance().childCount(), 8);
    press("goumai");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(UiLayer::getInstance().childCount(), 0);
}

TEST_F(Buying, ACompletedVideoPaysOnceAfterAMoment) {
    startVideo();
    EXPECT_EQ(audio().musicVolume(), 0);
    // The press is aimed at the dialog behind the spinner, which must not receive it.
    press("close");
    ASSERT_TRUE(game().find<GouMaiBuGouView>()) << "the spinner takes every touch";

    game().tell(HostCallback::kVideoCompleted);
    // The repeated report must not pay twice: the balance ends at 200, not 400.
    game().tell(HostCallback::kVideoCompleted);
    // After 0.15 seconds nothing is paid yet; the reward arrives within the next second.
    game().wait(0.15);
    EXPECT_EQ(coins(), 0);
    game().wait(1);
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(UiLayer::getInstance().childCount(), 0);

    // The ready video has been used up, so a fresh dialog must not offer one.
    UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
    EXPECT_FALSE(game().shows("kanshipin"));
}

// Closing early restores the music and removes the spinner, but leaves the coins at 0.
TEST_F(Buying, AVideoClosedEarlyPaysNothing) {
    startVideo();
    game().tell(HostCallback::kVideoClosed);
    game().wait(1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_FALSE(game().find("video_loading"));

    // After this callback too, a new dialog must keep its video button transparent.
    game().tell("ADRewardVideoManager.onRewardVideoShouDongGuanBi");
    EXPECT_EQ(UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>()).ui().child("kanshipin").opacity(),
              0);
}

TEST_F(Buying, AVideoCompletedAfterItsRequesterLeftPaysNobody) {
    startVideo();
    // The requesting dialog goes away while the video runs. One step later the lock is expected to
    // be null, so the completion finds nobody to pay.
    UiLayer::getInstance().removeAllChildren();
    game().step();
    EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), nullptr);
    game().tell(HostCallback::kVideoCompleted);
    game().wait(1);
    EXPECT_EQ(coins(), 0);
}

} // namespace
} // namespace veltrow
