/*
 * Checks the dialogs that offer something for watching a video. Each is opened as a popup, its
 * text is read, and the host's messages are sent by hand to play a video that is broken off or
 * watched to its end. The dialogs are looked up through their common base KanShiPinView, so one
 * helper serves all three.
 */
#include "app/DataManager.h"
#include "dormant/DormantTest.h"
#include "dormant/offers/KanShiPinNengLiangView.h"
#include "dormant/offers/KanShiPinNongZuoWuJiaSuView.h"
#include "dormant/offers/KanShiPinShangRenView.h"

namespace veltrow {
namespace {

class OffersTest : public DormantTest {
protected:
    // Throws if the node shows no text at all; an empty text is a valid answer.
    std::string info() { return factsOf(game().node("info")).text.value(); }

    void watch(const std::string& ending) {
        // The order matters: the video is announced as ready, then the button is touched, and then
        // the host reports how the video ended. The wait leaves time for the dialog to go.
        game().tell("ADRewardVideoManager.onRewardVideoSuccess");
        finger().drag(game().node("kan"), {10, 10});
        game().tell("ADRewardVideoManager." + ending);
        game().wait(0.8);
    }

    void expectOnlyAWholeVideoCloses() {
        watch("onRewardVideoClose");
        ASSERT_TRUE(game().find<KanShiPinView>());
        watch("onRewardVideoCloseComplete");
        EXPECT_FALSE(game().find<KanShiPinView>());
    }
};

TEST_F(OffersTest, EachDialogNamesItsOfferAndClosesAfterAWholeVideo) {
    popUp<KanShiPinNengLiangView>();
    // The wording before it is left open, but the text must end in a space and +3.
    EXPECT_THAT(info(), testing::MatchesRegex(".+ \\+3"));
    expectOnlyAWholeVideoCloses();

    popUp<KanShiPinNongZuoWuJiaSuView>().addInfo(2);
    EXPECT_EQ(info(), LanguageManager::getInstance().getInfo("shipin_nengzuowujiabei"));
    expectOnlyAWholeVideoCloses();

    popUp<KanShiPinShangRenView>();
    EXPECT_EQ(info(), "");
    expectOnlyAWholeVideoCloses();
}

TEST_F(OffersTest, APlayerWhoClosedAVideoByHandCanOnlyCloseTheDialog) {
    game().step();
    DataManager::getInstance().setIsShouDongGuanBi(true);
    popUp<KanShiPinNengLiangView>();
    // Even a video watched to its end leaves the dialog open once the flag is set, so the close
    // button is the way out.
    watch("onRewardVideoCloseComplete");
    ASSERT_TRUE(game().find<KanShiPinView>());
    finger().tap(game().node("close"));
    game().wait(0.6);
    EXPECT_FALSE(game().find<KanShiPinView>());
}

} // namespace
} // namespace veltrow
