/*
 * Watches the waiting room as patients leave, arrive or are picked, and as medals come out of
 * their box on the way to the wall. The tests set up the managers or the save, open the room and
 * let time pass, since what a tap may do depends on how far the arrival or the box has got.
 * Counting the children of the patients' node shows whether one patient replaced another or joined
 * him.
 */
#include "app/DataManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/Pictures.h"
#include "clinic/albums/AlbumView.h"
#include "clinic/waiting/XuanZeJiangBeiView.h"
#include "engine/audio/Audio.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

class WaitingRoomTest : public ClinicTest {
protected:
    static constexpr const char* kLidSound = "m_xuanzebingren/kaihezi.mp3";

    BingRenManager& patients = BingRenManager::getInstance();

    // Medal ids count from 1 and children from 0, so medal 5 is in the fifth holder at index 4.
    Node& medal(int id) { return game().node("chengjiu").childAt(id - 1).childAt(0); }
    bool isOnWall(int id) { return medal(id).isVisible() && medal(id).opacity() > 0; }
    int patientsInRoom() { return game().node("renwu").childCount(); }

    /// The tags of the shown children of every group with that name.
    std::set<int> worn(std::string_view group) {
        std::set<int> tags;
        for (const Node* holder : findAll(game().node("ren_kaixin_animate"), group)) {
            for (const Node& item : holder->children()) {
                if (item.isShown()) {
                    tags.insert(item.tag());
                }
            }
        }
        return tags;
    }

    /// By the button's outer half, which a medal box leaves free.
    void openPatientsAlbum() { tap(centreOf(game().node("bingren")) - Vec2{40, 0}); }
    // Works only for a patient who is still locked, because it looks for the locked portrait.
    // Picking an unlocked one goes by the other portrait.
    void buy(int patient) {
        openPatientsAlbum();
        tap(showing(portraitPicture(patient, false)));
        tap("goumai");
        game().wait(1.5);
    }
};

TEST_F(WaitingRoomTest, EveryPatientLeavesInTheChosenHatAndGlasses) {
    game();
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        // Covers both items, glasses alone and a hat alone. 0 stands for none and must leave the
        // group empty.
        for (const auto& [hat, glasses] : {std::pair{3, 2}, {0, 5}, {1, 0}}) {
            SCOPED_TRACE(testing::Message() << "patient " << patient << ", hat " << hat);
            patients.setXuanZeBingRen(patient);
            // Marks the treatment as finished, so that the room opens with this patient leaving
            // instead of a new one arriving.
            patients.setXuanZeBingRenZhiLiaoEnd(true);
            DataManager::getInstance().setZhuangBanMaoZi(hat);
            DataManager::getInstance().setZhuangBanYanJing(glasses);
            open(CURRENTSCENE::XuanZe);
            EXPECT_EQ(worn("maoziqian1"), hat ? std::set{hat} : std::set<int>{});
            EXPECT_EQ(worn("yanjing"), glasses ? std::set{glasses} : std::set<int>{});
        }
    }
    tap("chengjiu");
    EXPECT_FALSE(isUp<AlbumView>());
    awaitPatient();
    EXPECT_EQ(patientsInRoom(), 1);
    EXPECT_FALSE(patients.getXuanZeBingRenZhiLiaoEnd());
}

TEST_F(WaitingRoomTest, ANewcomerHoldsEveryTouchUntilTheSignHasGone) {
    game();
    patients.changeBingRenOpen(BingRenId::kCat);
    open(CURRENTSCENE::XuanZe);
    // The greeting has been heard by now but the tap is still ignored. A moment later the same tap
    // leads on to the diagnosis, which pins down when the hold ends.
    game().wait(4.5);
    tap("paopao");
    EXPECT_TRUE(isAt(CURRENTSCENE::XuanZe));
    EXPECT_TRUE(events.heard("m_xuanzebingren/zhaohu5.mp3"));
    game().wait(0.3);
    tap("paopao");
    EXPECT_TRUE(isAt(CURRENTSCENE::ZhenDuan));
}

TEST_F(WaitingRoomTest, APickReplacesAPatientWhoIsStillWalkingIn) {
    unlock({BingRenId::kDog});
    open(CURRENTSCENE::XuanZe);
    game().wait(2);
    tap("bingren");
    tap(showing(portraitPicture(BingRenId::kDog, true)));
    // One loop and not two: the patient who was replaced must take his walking sound with him.
    EXPECT_EQ(audio().loops().size(), 1U);
    awaitPatient();
    EXPECT_EQ(patients.getXuanZeBingRen(), BingRenId::kDog);
    EXPECT_EQ(patientsInRoom(), 1);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(WaitingRoomTest, TheBoxTakesOneTapAndDeliversTheLowestNewMedalToItsSlot) {
    options.size = {768, 1024};
    game();
    // Medal 5 is earned first, yet the box brings medal 2, the lower id. Medal 5 hangs on the wall
    // from the start, and medal 1 has not been earned.
    ChengJiuManager::getInstance().changeChengJiu(5, 3);
    ChengJiuManager::getInstance().changeChengJiu(2, 5);
    open(CURRENTSCENE::XuanZe);
    EXPECT_TRUE(isOnWall(5));
    EXPECT_FALSE(isOnWall(2));
    EXPECT_FALSE(isOnWall(1));
    EXPECT_TRUE(ChengJiuManager::getInstance().chengJiuNew.empty());

    game().wait(2.5);
    // Comes too early and is ignored. Of the next two taps the first opens the lid and the second
    // must not play its sound again.
    tap("gaizi");
    EXPECT_FALSE(events.heard(kLidSound));
    tap("gaizi");
    tap("gaizi");
    EXPECT_EQ(events.count("sound", kLidSound), 1);
    EXPECT_EQ(patientsInRoom(), 0);

    const Node& trophy = game().node("hezi/jiangbei");
    EXPECT_EQ(factsOf(trophy.children().back()).picture, medalPicture(2));
    ASSERT_TRUE(game().waitUntil([&] { return isOnWall(2); }, 3));
    // The trophy's flight has to end on the medal's own place, here on a tablet's shape, where the
    // layout differs from a phone's.
    EXPECT_LT(distance(trophy.worldPosition(), medal(2).worldPosition()), 1);
    awaitPatient();
    EXPECT_FALSE(isUp<XuanZeJiangBeiView>());
}

TEST_F(WaitingRoomTest, PicksAndPurchasesWhileTheBoxIsUpBringOnePatientAfterIt) {
    // The coins pay for exactly 400 + 500, and both medal counters start so near their goals that
    // the two purchases complete them.
    options.saved.insert({{"jinbi", 900}, {"chengjiu14_num", 1}, {"chengjiu15_num", 5}});
    openWaitingRoom();
    buy(BingRenId::kChild);
    ASSERT_TRUE(isUp<XuanZeJiangBeiView>());
    buy(BingRenId::kCow);
    openPatientsAlbum();
    // The last choice wins over both purchases, so it is this patient who comes in once the box
    // has been opened.
    tap(showing(portraitPicture(BingRenId::kOfficeWorker, true)));
    // The second medal earned must not put another box on top of the first. Both medals still
    // reach the wall in the end.
    EXPECT_EQ(findAll<XuanZeJiangBeiView>(game().scene()).size(), 1U);
    EXPECT_EQ(patientsInRoom(), 0);

    tap("gaizi");
    awaitPatient();
    EXPECT_EQ(patientsInRoom(), 1);
    EXPECT_EQ(patients.getXuanZeBingRen(), BingRenId::kOfficeWorker);
    EXPECT_TRUE(isOnWall(ChengJiuId::kTwoPatients));
    EXPECT_TRUE(isOnWall(ChengJiuId::kAllPatients));
}

} // namespace
} // namespace veltrow
