/*
 * Checks what the player's progress does to the save and to the managers: coins, patients,
 * illnesses, medals, decorations, tools, tutorial and settings. A test starts the game with
 * game(), calls the managers and reads back their lists or the store. Values in options.saved must
 * be set before game(), since the game is built from the options at its first call. The managers
 * feed each other: a visit can unlock a patient, and that opens illnesses and counts towards
 * medals.
 */
#include "app/DataManager.h"
#include "bridge/PingFenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "decoration/ZhuangShiPinManager.h"
#include "services/JinBiManager.h"
#include "services/LocalManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "support/ServiceTest.h"
#include "treatment/ZhiLiaoGongJuManager.h"

#include <climits>

namespace veltrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Progress = ServiceTest;
using Items = ZhuangShiPinManager;

template <class Record>
std::vector<int> openIds(const std::vector<Record>& records) {
    std::vector<int> ids;
    for (const Record& record : records) {
        if (record.open) {
            ids.push_back(record.id);
        }
    }
    return ids;
}

bool owns(const char* category, int num) {
    return Items::getInstance().getZhuangShiPin(category, num).open;
}

bool isLocked(const char* name, int tag) {
    Node tool;
    tool.setName(name);
    tool.setTag(tag);
    return ZhiLiaoGongJuManager::getInstance().getIsGongJuLock(tool);
}

void changeEverything() {
    SoundManager::getInstance().stopSound();
    PingFenManager::getInstance().setChuXianNum(-2);
    PingFenManager::getInstance().setIsPingFen(true);
    LocalManager::getInstance().writeLocal_PingFen();
    JinBiManager::getInstance().addJinBiHouTai(321);
    BingRenManager::getInstance().changeBingRenZhiLiao();
    BingRenManager::getInstance().changeBingRenOpen(BingRenId::kCow);
    JiBingManager::getInstance().changeJiBingNew(JiBingId::kPlaque);
    Items::getInstance().chengeZhuangShiPin(Items::kHats, 6);
    ZhiLiaoGongJuManager::getInstance().changeGongJu("yagen", 2);
    // Index 4 follows the checkpoint 3 at once, so the save must still hold 3 and the restarted
    // tutorial resume there rather than at 4.
    XinShouManager::getInstance().setXinShouIndex(3);
    XinShouManager::getInstance().setXinShouIndex(4);
    DataManager::getInstance().setIsZhuangShi2(true);
    LocalManager::getInstance().writeLocal_ZhuangShi();
}

TEST_F(Progress, EveryKindOfKeySurvivesARestart) {
    inEarlierRun([&] {
        game();
        changeEverything();
        game().step();
    });
    game();
    // Keys that changeEverything() leaves alone, such as chengjiu17_num or gongjupenwu_open, are
    // listed too: their starting values must be in the save as well. Patient 8 accounts for
    // jibing12_open, as opening a patient opens the illness that comes with it.
    const StoredValues expected = {{"sound_flag", false},
                                   {"pingfen_chuxiannum", -2},
                                   {"pingfen_ispingfen", true},
                                   {"jinbi", 321},
                                   {"chengjiu14_num", 1},
                                   {"chengjiu17_num", 0},
                                   {"jibing12_open", true},
                                   {"jibing17_open", false},
                                   {"jibing2_new", true},
                                   {"bingren8_open", true},
                                   {"bingren7_num", 1},
                                   {"xinshou", 3},
                                   {"zhuangshipinicon_zhuangshi_maozi_6_open", true},
                                   {"zhuangshipinicon_zhuangshi_changjing_3_open", false},
                                   {"gongjuyagen_open", true},
                                   {"gongjupenwu_open", false},
                                   {"zhuangshi_tishi_1", false},
                                   {"zhuangshi_tishi_2", true}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(store().find(key), value) << key;
    }
    // The loop above proves what was written; these getters prove that it is also loaded into the
    // managers.
    EXPECT_FALSE(SoundManager::getInstance().getSoundFlag());
    EXPECT_EQ(PingFenManager::getInstance().getChuXianNum(), -2);
    EXPECT_TRUE(PingFenManager::getInstance().getIsPingFen());
    EXPECT_EQ(JinBiManager::getInstance().getJinBi(), 321);
    EXPECT_EQ(ChengJiuManager::getInstance().getChengJiu(14).num, 1);
    EXPECT_THAT(openIds(JiBingManager::getInstance().jiBingList), ElementsAre(1, 2, 12));
    EXPECT_TRUE(JiBingManager::getInstance().getJiBing(2).seen);
    EXPECT_THAT(openIds(BingRenManager::getInstance().bingRenList), ElementsAre(1, 8));
    EXPECT_EQ(BingRenManager::getInstance().getBingRen(7).num, 1);
    EXPECT_TRUE(owns(Items::kHats, 6));
    EXPECT_FALSE(owns(Items::kGlasses, 6));
    EXPECT_FALSE(isLocked("yagen", 2));
    EXPECT_EQ(XinShouManager::getInstance().getXinShouIndex(), 3);
    EXPECT_FALSE(DataManager::getInstance().getIsZhuangShi1());
    EXPECT_TRUE(DataManager::getInstance().getIsZhuangShi2());
}

TEST_F(Progress, NoSaveCanCloseWhatANewGameOwns) {
    for (const char* key : {"bingren1_open", "jibing2_open", "zhuangshipinicon_zhuangshi_maozi_2_open",
                            "zhuangshipinicon_zhuangshi_changjing_1_open"}) {
        options.saved[key] = false;
    }
    game();
    EXPECT_TRUE(SoundManager::getInstance().getSoundFlag());
    EXPECT_THAT(openIds(BingRenManager::getInstance().bingRenList), ElementsAre(1));
    EXPECT_THAT(openIds(JiBingManager::getInstance().jiBingList), ElementsAre(1, 2));
    EXPECT_TRUE(owns(Items::kHats, 2));
    EXPECT_TRUE(owns(Items::kBackgrounds, 1));
    EXPECT_FALSE(owns(Items::kBackgrounds, 2));
    const auto& items = Items::getInstance().zhuangShiPinList;
    // Of 37 items, 11 are open and 15 are closed at price 0, which leaves 37 - 11 - 15 = 11 closed
    // ones with another price.
    EXPECT_EQ(std::ranges::count(items, true, &HUAZHUANGPIN_TYPE::open), 11);
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return !item.open && item.price == 0; }),
              15);
    EXPECT_EQ(items.size(), 37U);
}

TEST_F(Progress, VisitsUnlockPatientsWithTheirIllnessesAndMedals) {
    game();
    BingRenManager& patients = BingRenManager::getInstance();
    std::map<int, int> unlockedAtVisit;
    for (int visit = 1; visit <= 12; ++visit) {
        patients.changeBingRenZhiLiao();
        // Taking the list and leaving it empty ties an id to the visit that unlocked it; otherwise
        // patient 2 would turn up again at every visit after the second.
        for (const int id : std::exchange(patients.bingRenXuanZeNew, {})) {
            unlockedAtVisit[visit] = id;
        }
    }
    EXPECT_EQ(unlockedAtVisit, (std::map<int, int>{{2, 2}, {3, 5}, {7, 3}, {9, 6}, {11, 7}}));
    EXPECT_EQ(patients.getBingRen(BingRenId::kModel).num, 2);
    EXPECT_THAT(JiBingManager::getInstance().jiBingXuanZeNew, ElementsAre(3, 4, 5, 6, 7, 8, 9, 11));

    patients.changeBingRenOpen(BingRenId::kChild);
    patients.changeBingRenOpen(BingRenId::kCow);
    // Patients opened directly join neither list of new ones: the first holds just the five that
    // visits unlocked, and the second stays empty since the loop drained it.
    EXPECT_THAT(patients.bingRenTuJianNew, ElementsAre(2, 5, 3, 6, 7));
    EXPECT_THAT(patients.bingRenXuanZeNew, IsEmpty());
    // Two illnesses are open from the start, the visits add 8, and the two patients opened
    // directly add the last 2: 2 + 8 + 2 = 12.
    EXPECT_EQ(openIds(JiBingManager::getInstance().jiBingList).size(), 12U);
    EXPECT_THAT(ChengJiuManager::getInstance().chengJiuNew, ElementsAre(14, 16, 15));
}

TEST_F(Progress, EachMedalIsEarnedOnceAndTheLastFollowsTheOthers) {
    game();
    ChengJiuManager& medals = ChengJiuManager::getInstance();
    for (int id = 0; id < ChengJiuId::kAllMedals; ++id) {
        EXPECT_FALSE(medals.getChengJiu(ChengJiuId::kAllMedals).isComplete());
        // Medal 2 is full at 5, so adding 100 stops there. The extra 1 hits a finished medal, and
        // a second award would push chengJiuNew past 17.
        medals.changeChengJiu(id, 100);
        medals.changeChengJiu(id, 1);
    }
    EXPECT_EQ(medals.getChengJiu(2).num, 5);
    EXPECT_EQ(medals.chengJiuNew.size(), 17U);
    EXPECT_EQ(medals.chengJiuNew.back(), ChengJiuId::kAllMedals);
}

TEST_F(Progress, UnknownRecordsAreHarmless) {
    game();
    BingRenManager::getInstance().changeBingRenOpen(9);
    ZhiLiaoGongJuManager::getInstance().changeGongJu("jieyaji", 1);
    Items::getInstance().chengeZhuangShiPin(Items::kHats, 9);
    for (const char* key :
         {"bingren1_open", "gongjujieyaji_open", "zhuangshipinicon_zhuangshi_maozi_1_open"}) {
        EXPECT_FALSE(store().find(key)) << key;
    }
    EXPECT_TRUE(owns(Items::kHats, 9));
    // The lock depends on name and tag together: jieyaji is locked with tag 2 and free with tag 1,
    // while shuiqiang is free with tag 2.
    EXPECT_TRUE(isLocked("jieyaji", 2));
    EXPECT_FALSE(isLocked("jieyaji", 1));
    EXPECT_FALSE(isLocked("shuiqiang", 2));
}

TEST_F(Progress, ExtremeCountsSaturate) {
    options.saved["jinbi"] = INT_MAX - 5;
    options.saved["bingren3_num"] = INT_MAX;
    game();
    JinBiManager& purse = JinBiManager::getInstance();
    // INT_MAX - 5 + 200 and, further down, INT_MIN + 5 - 200 do not fit into an int, so the purse
    // stops at the limit rather than wrap round.
    purse.addJinBi(200, nullptr);
    game().wait(2);
    EXPECT_EQ(store().getInt("jinbi"), INT_MAX);
    purse.setJinBi(INT_MIN + 5);
    purse.xiaoFeiJinBi(200, nullptr);
    EXPECT_EQ(store().getInt("jinbi"), INT_MIN);
    // The count of patient 3 starts at INT_MAX, and a wrap to a negative number at this visit
    // could keep that patient closed.
    BingRenManager::getInstance().changeBingRenZhiLiao();
    EXPECT_TRUE(store().getBool("bingren3_open"));
}

TEST_F(Progress, EveryPatientHasBothVoices) {
    game();
    for (int id = 0; id <= BingRenId::kCount; ++id) {
        BingRenManager::getInstance().setXuanZeBingRen(id);
        BingRenManager::getInstance().playAEffect();
        BingRenManager::getInstance().playXiaoEffect();
    }
    // Voices are shared between patients, so one file is heard several times over the loop, which
    // also takes in the id 0.
    EXPECT_EQ(events.count("sound", "m_zhenduan/a5.mp3"), 4);
    EXPECT_EQ(events.count("sound", "m_zhenduan/xiao2.mp3"), 2);
}

} // namespace
} // namespace veltrow
