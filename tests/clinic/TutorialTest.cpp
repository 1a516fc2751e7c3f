/*
 * Plays the tutorial for new players and checks its step index, the ring that points at the next
 * target and the buttons that are blocked meanwhile. An Autoplayer carries the game to a wanted
 * step, and from there the tests tap by hand. Saved values set beforehand choose the step at which
 * a run begins.
 */
#include "clinic/BingRenManager.h"
#include "clinic/albums/AlbumView.h"
#include "services/XinShouManager.h"
#include "support/ClinicTest.h"
#include "treatment/ZhiLiaoView.h"

namespace veltrow {
namespace {

class TutorialTest : public ClinicTest {
protected:
    static int index() { return XinShouManager::getInstance().getXinShouIndex(); }

    // Plays until the tutorial reaches that step, and says where the player got stuck if it takes
    // too long. The ASSERT ends only this helper, not the test.
    void playTo(int wanted) {
        Autoplayer player(game());
        ASSERT_TRUE(player.playUntil([&] { return index() == wanted; }, 60)) << player.whereabouts();
    }
    void playToTreatment(Habits habits = {}) {
        Autoplayer player(game(), habits);
        ASSERT_TRUE(player.playUntil([&] { return isUp<ZhiLiaoView>(); }, 90)) << player.whereabouts();
    }
    void expectRingOn(std::string_view target) {
        ASSERT_TRUE(game().waitUntil([&] { return game().shows("xinshou_quan"); }, 5));
        EXPECT_LT(distance(game().node("xinshou_quan").worldPosition(), centreOf(game().node(target))), 1);
    }
    // Has a side effect: if the bar reacts, the setting stays switched afterwards.
    bool barWorks() {
        tap("set_on");
        return game().shows("set_off");
    }
};

TEST_F(TutorialTest, AFirstStartResumesFromEachCheckpoint) {
    options.saved = {};
    // Each earlier run leaves its save to the next one. A run that stops at a hint resumes at the
    // last completed step: this one ends at kScanHint and the next begins at kPatientDone.
    inEarlierRun([&] {
        playTo(XinShouManager::kPatientHint);
        expectRingOn("xinshou_tishi");
        tap("chengjiu");
        tap("bingren");
        EXPECT_FALSE(isUp<AlbumView>());
        EXPECT_FALSE(barWorks());
        playTo(XinShouManager::kScanHint);
    });
    inEarlierRun([&] {
        game();
        EXPECT_EQ(index(), XinShouManager::kPatientDone);
        playTo(XinShouManager::kScanHint);
        expectRingOn("saomiao");
        playToTreatment();
        // Gives the patients' album news, which is why the next run points the ring at its button.
        BingRenManager::getInstance().changeBingRenOpen(BingRenId::kModel);
        game().step();
    });
    inEarlierRun([&] {
        game();
        EXPECT_EQ(index(), XinShouManager::kScanDone);
        openWaitingRoom();
        expectRingOn("bingren");
        for (const char* elsewhere : {"paopao", "chengjiu", "jibing"}) {
            tap(elsewhere);
        }
        EXPECT_TRUE(isAt(CURRENTSCENE::XuanZe));
        EXPECT_FALSE(isUp<AlbumView>());
        EXPECT_FALSE(barWorks());
        tap("bingren");
        tap("close");
        EXPECT_FALSE(game().shows("xinshou_quan"));
        EXPECT_TRUE(barWorks());
    });
    game();
    EXPECT_EQ(index(), XinShouManager::kFinished);
    playToTreatment();
}

TEST_F(TutorialTest, ACarelessChildGetsThroughAFirstStart) {
    options.saved = {};
    playToTreatment({.isCareless = true});
    EXPECT_EQ(index(), XinShouManager::kScanDone);
}

TEST_F(TutorialTest, ATapOnThePatientBeforeTheHintPassesTheStep) {
    // Removes just the tutorial's entry, so the rest of the fixture's save stays as it is.
    options.saved.erase("xinshou");
    openWaitingRoom();
    ASSERT_EQ(index(), XinShouManager::kNotBegun);
    finger().tap(game().node("ren_animate").childAt(0));
    EXPECT_EQ(index(), XinShouManager::kPatientDone);
    // Leaves time for a hint that was not called off to turn up and block the bar again.
    game().wait(4);
    EXPECT_TRUE(barWorks());
}

TEST_F(TutorialTest, TheScanHintComesBackAfterTheChildLeftItsScan) {
    options.saved["xinshou"] = XinShouManager::kPatientDone;
    playTo(XinShouManager::kScanHint);
    tap("map");
    ASSERT_TRUE(isAt(CURRENTSCENE::XuanZe));
    game().wait(3);
    seat(BingRenId::kOfficeWorker, {1});
    tap(game().node("xiaozui").childAt(0));
    expectRingOn("saomiao");
}

TEST_F(TutorialTest, TheRingStaysOnItsTargetWhenABannerLoadsLate) {
    options.saved.erase("xinshou");
    playTo(XinShouManager::kPatientHint);
    // The banner shifts the screen after the ring has been placed, so the ring has to follow its
    // target within the next step.
    game().loadBanner();
    game().step();
    expectRingOn("xinshou_tishi");
}

TEST_F(TutorialTest, AMedalBoxOpensWhileTheAlbumHintIsDue) {
    options.saved["xinshou"] = XinShouManager::kScanDone;
    game();
    // Two new patients make a medal due as well as the album hint. The sound of the lid proves
    // that the box could be opened on the way to the end of the tutorial.
    BingRenManager::getInstance().changeBingRenOpen(BingRenId::kChild);
    BingRenManager::getInstance().changeBingRenOpen(BingRenId::kModel);
    open(CURRENTSCENE::XuanZe);
    ASSERT_EQ(index(), XinShouManager::kAlbumHint);
    playTo(XinShouManager::kFinished);
    EXPECT_TRUE(events.heard("m_xuanzebingren/kaihezi.mp3"));
}

} // namespace
} // namespace veltrow
