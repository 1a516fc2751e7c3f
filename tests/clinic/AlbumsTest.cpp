/*
 * Opens the patient, illness and medal albums by their buttons in the waiting room and reads the
 * slots, the note and the saved store to see what the player would. Each case first prepares saved
 * values or a manager, then opens the room, since the albums are filled from that state. Slots are
 * found by entry id through slot(), while medals are read row by row.
 */
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/Pictures.h"
#include "clinic/albums/AlbumNoteView.h"
#include "clinic/albums/AlbumView.h"
#include "services/GouMaiBuGouView.h"
#include "services/LanguageManager.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

using Ids = std::vector<int>;

class AlbumsTest : public ClinicTest {
protected:
    AlbumView& album() { return game().node<AlbumView>(); }
    Node& note() { return game().node<AlbumNoteView>().ui(); }
    // Entries count from 1 and sit three to a row: id 8 is in row (8 - 1) / 3 = 2 under tag (8 -
    // 1) % 3 + 1 = 2.
    Node& slot(int id) {
        return album().iconAt((id - 1) / 3)->ui().child("icon").childByTag((id - 1) % 3 + 1);
    }
    static std::string textOf(const Node& node) { return factsOf(node).text.value(); }

    /// The entries whose slot shows that child.
    Ids entriesWith(std::string_view child) {
        Ids ids;
        // The count is one of rows, so the bound is a multiple of three and the unused slots of a
        // partly filled last row are looked at too.
        for (int id = 1; id <= album().iconCount() * 3; ++id) {
            if (slot(id).child(child).isShown()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST_F(AlbumsTest, NewsIsMarkedOnTheButtonAndInTheAlbumUntilItHasBeenSeen) {
    game();
    BingRenManager::getInstance().changeBingRenOpen(BingRenId::kModel);
    openWaitingRoom();
    for (const auto& [button, news] : {std::pair<std::string, Ids>{"bingren", {2}}, {"jibing", {3, 4}}}) {
        EXPECT_TRUE(game().shows(button + "/new"));
        // The first opening shows the news and the second shows none, so one look is enough to
        // clear it. The mark on the button must be gone after the first closing already.
        for (const Ids& marked : {news, Ids{}}) {
            tap(button);
            EXPECT_EQ(entriesWith("new"), marked);
            tap("close");
            EXPECT_FALSE(isUp<AlbumView>());
            EXPECT_FALSE(game().shows(button + "/new"));
        }
    }
}

TEST_F(AlbumsTest, ALockedPatientNamesItsVisitsOrItsPrice) {
    // One coin short of the 500 that the cow costs, so the purchase must end in the refusal and
    // leave nothing saved.
    options.saved["jinbi"] = 499;
    openWaitingRoom();
    tap("bingren");
    EXPECT_EQ(entriesWith("icon"), (Ids{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(entriesWith("jinbi"), (Ids{4, 8}));
    EXPECT_EQ(textOf(slot(BingRenId::kChild).child("jinbi/num")), "400");

    tap(slot(BingRenId::kOldMan));
    // The spaces around the number keep a 7 inside a longer number, such as 17, from passing.
    EXPECT_NE(textOf(note().child("info")).find(" 7 "), std::string::npos);
    tap(note().child("close"));

    tap(slot(BingRenId::kCow));
    tap("goumai");
    EXPECT_TRUE(isUp<GouMaiBuGouView>());
    EXPECT_FALSE(store().getBool("bingren8_open"));
}

TEST_F(AlbumsTest, ABoughtPatientIsSavedAndWalksIn) {
    options.saved["jinbi"] = 520;
    openWaitingRoom();
    tap("bingren");
    tap(slot(BingRenId::kCow));
    tap("goumai");
    EXPECT_FALSE(isUp<AlbumView>());
    // 520 less the price of 500.
    EXPECT_EQ(store().getInt("jinbi"), 20);
    EXPECT_TRUE(store().getBool("bingren8_open"));
    awaitPatient();
    EXPECT_EQ(BingRenManager::getInstance().getXuanZeBingRen(), BingRenId::kCow);
    EXPECT_EQ(JiBingManager::getInstance().xuanZeJiBing, Ids{JiBingId::kParasites});
}

TEST_F(AlbumsTest, ALockedIllnessShowsWhoBringsIt) {
    openWaitingRoom();
    tap("jibing");
    EXPECT_EQ(entriesWith("icon"), (Ids{1, 2}));
    tap(slot(JiBingId::kPlaque));
    EXPECT_FALSE(isUp<AlbumNoteView>());

    int illness = JiBingId::kStuckFood;
    // Runs in step with the illness ids from kStuckFood upwards, so the order matters: the first
    // two are brought by patient 2, the next two by patient 5.
    for (const int patient : {2, 2, 5, 5, 3, 6, 6, 4, 7, 8}) {
        EXPECT_EQ(textOf(slot(illness).child("name")), "????");
        tap(slot(illness++));
        EXPECT_EQ(factsOf(note().child("ren/icon")).picture, portraitPicture(patient, false));
        tap(note().child("close"));
    }
}

TEST_F(AlbumsTest, MedalsAreListedByProgress) {
    // Medal 5 is full at 3, medal 2 stands at 3 of 5 (60 %) and medal 14 at 1 of 2 (50 %), which
    // gives the order 5, 2, 14 rather than that of the ids.
    options.saved.insert({{"chengjiu14_num", 1}, {"chengjiu2_num", 3}, {"chengjiu5_num", 3}});
    openWaitingRoom();
    tap("chengjiu");
    ASSERT_EQ(album().iconCount(), ChengJiuId::kCount);
    // Medals take a whole row each, so the row index is used here and not slot().
    const auto row = [&](int index) -> Node& { return album().iconAt(index)->ui().child("icon"); };
    EXPECT_EQ(factsOf(row(0).child("jiangbei")).picture, medalPicture(5));
    EXPECT_TRUE(row(0).child("max").isShown());
    EXPECT_FALSE(row(0).child("num").isShown());
    EXPECT_EQ(textOf(row(1).child("num")), "3/5");
    EXPECT_FLOAT_EQ(factsOf(row(1).child("bar")).percent.value(), 60);
    EXPECT_FALSE(row(1).child("jiangbei").isShown());
    EXPECT_EQ(textOf(row(2).child("num")), "1/2");
}

TEST_F(AlbumsTest, EveryAlbumHasAnEnglishTitle) {
    game();
    LanguageManager::getInstance().setCurrentLanguage(LANGUAGE_TYPE::English);
    openWaitingRoom();
    for (const auto& [button, title] :
         {std::pair{"bingren", "m_tujian"}, {"jibing", "m_tj"}, {"chengjiu", "m_cj_2"}}) {
        tap(button);
        EXPECT_NO_THROW(showing(std::string("m_yingwen/") + title + ".png"));
        tap("close");
    }
}

} // namespace
} // namespace veltrow
