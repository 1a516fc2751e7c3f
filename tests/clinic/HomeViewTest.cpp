/*
 * Checks that the start button leaves the home screen once however often it is tapped, that the
 * notice goes to the host, and that title and notice follow the language.
 */
#include "clinic/HomeView.h"

#include "services/LanguageManager.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

using HomeViewTest = ClinicTest;

TEST_F(HomeViewTest, StartLeadsToTheWaitingRoomOnceAndTheNoticeOnlyToTheHost) {
    open(CURRENTSCENE::Home);
    game().wait(3);
    // Clears the log, so that the counts below come from the taps alone.
    events.clear();
    tap("fcm");
    EXPECT_EQ(events.hostCalls().size(), 1U);

    tap("start");
    // The home screen is still up for a moment after the first tap. In that time neither a second
    // start nor the notice may do anything.
    tap("start");
    tap("fcm");
    EXPECT_EQ(events.count("sound", "sound/kaichang/kaishi.mp3"), 1);
    EXPECT_EQ(events.hostCalls().size(), 1U);
    EXPECT_TRUE(isAt(CURRENTSCENE::Home));
    game().wait(0.3);
    EXPECT_TRUE(isAt(CURRENTSCENE::XuanZe));
}

TEST_F(HomeViewTest, TheTitleAndTheNoticeFollowTheLanguage) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::Chinese, LANGUAGE_TYPE::English}) {
        game();
        LanguageManager::getInstance().setCurrentLanguage(language);
        open(CURRENTSCENE::Home);
        const bool isChinese = language == LANGUAGE_TYPE::Chinese;
        EXPECT_EQ(game().shows("title/cn"), isChinese);
        EXPECT_EQ(game().shows("title/en"), !isChinese);
        EXPECT_EQ(factsOf(game().node("fcm")).picture, isChinese ? "fcm.png" : "fcm_en.png");
    }
}

} // namespace
} // namespace veltrow
