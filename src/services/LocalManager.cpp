/*
 * Copies progress between the managers that own it and the key-value store. A reader pushes stored
 * values into its manager, a writer pulls the manager's present state, and both take their keys
 * from the same constants and `keyOf` overloads, which keeps the two sides in step. List readers
 * only fill in entries that already exist, so a list must be populated before it is read. List
 * writers save every entry, so writing a list that was never read replaces its saved progress with
 * whatever the entries hold at that moment.
 */
#include "services/LocalManager.h"

#include "app/DataManager.h"
#include "bridge/PingFenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "decoration/ZhuangShiPinManager.h"
#include "dormant/collection/CollectionManager.h"
#include "dormant/daily/DailyManager.h"
#include "dormant/trophy/TrophyManager.h"
#include "engine/store/Store.h"
#include "services/JinBiManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"

namespace veltrow {

namespace {

// These strings, like the ones built by `keyOf`, name data already saved on devices. Changing one
// makes the old value unreachable.
constexpr const char* kSoundKey = "sound_flag";
constexpr const char* kRatingDueKey = "pingfen_chuxiannum";
constexpr const char* kRatedKey = "pingfen_ispingfen";
constexpr const char* kCoinsKey = "jinbi";
constexpr const char* kTutorialKey = "xinshou";
constexpr const char* kTeethHintKey = "zhuangshi_tishi_1";
constexpr const char* kDressHintKey = "zhuangshi_tishi_2";
constexpr const char* kCheckInKey = "dailyTime";

// Built from the id and not from the place in the list, so entries may be reordered without mixing
// up progress, but an id must stay with its medal. Id 3 gives "chengjiu3_num".
std::string keyOf(const CHENGJIU_TYPE& medal) {
    return "chengjiu" + std::to_string(medal.id) + "_num";
}

// `field` brings its own underscore: id 4 with "_open" gives "jibing4_open".
std::string keyOf(const JIBING_TYPE& illness, const char* field) {
    return "jibing" + std::to_string(illness.id) + field;
}

std::string keyOf(const BINGREN_TYPE& patient, const char* field) {
    return "bingren" + std::to_string(patient.id) + field;
}

// Takes both the icon name and the number, since items of different icon names can share a number.
// Name "a" with number 2 gives "zhuangshipina_2_open".
std::string keyOf(const HUAZHUANGPIN_TYPE& item) {
    return "zhuangshipin" + item.iconName + "_" + std::to_string(item.num) + "_open";
}

// Keyed by name, so renaming a tool loses its saved unlock.
std::string keyOf(const ZHILIAOGONGJU_TYPE& tool) {
    return "gongju" + tool.name + "_open";
}

std::string keyOf(const COLLECT_TYPE& card) {
    return "collection" + std::to_string(card.id) + "_open";
}

std::string keyOf(const TROPHY_TYPE& trophy, const char* field) {
    return "trophy" + std::to_string(trophy.id) + field;
}

std::string keyOf(const DAILY_TYPE& daily) {
    return "daily" + std::to_string(daily.day) + "_open";
}

// Backgrounds start with number 1 alone, every other kind with numbers 1 and 2. Number 2 is
// therefore owned at once unless it is a background.
bool isOwnedFromTheStart(const HUAZHUANGPIN_TYPE& item) {
    return item.num <= (item.iconName == ZhuangShiPinManager::kBackgrounds ? 1 : 2);
}

} // namespace

LocalManager& LocalManager::getInstance() {
    static LocalManager instance;
    return instance;
}

void LocalManager::readLocal() {
    readLocal_Sound();
    readLocal_PingFen();
    readLocal_JinBi();
    readLocal_ChengJiu();
    readLocal_JiBing();
    readLocal_BingRen();
    readLocal_ZhuangShiPin();
    readLocal_ZhiLiaoGongJu();
    readLocal_XinShou();
    readLocal_ZhuangShi();
}

void LocalManager::readLocal_Sound() {
    // With nothing saved yet, sound starts switched on.
    SoundManager::getInstance().setSoundFlag(store().getBool(kSoundKey, true));
}

void LocalManager::writeLocal_Sound() {
    store().setBool(kSoundKey, SoundManager::getInstance().getSoundFlag());
}

void LocalManager::readLocal_PingFen() {
    PingFenManager::getInstance().setChuXianNum(store().getInt(kRatingDueKey));
    // The two rating values are separate keys but are read and written as a pair, so the manager
    // must hold both correctly before a save.
    PingFenManager::getInstance().setIsPingFen(store().getBool(kRatedKey));
}

void LocalManager::writeLocal_PingFen() {
    store().setInt(kRatingDueKey, PingFenManager::getInstance().getChuXianNum());
    store().setBool(kRatedKey, PingFenManager::getInstance().getIsPingFen());
}

void LocalManager::readLocal_JinBi() {
    // Uses the plain setter, because `addJinBi` and `addJinBiHouTai` would add to the balance and
    // save it again while loading.
    JinBiManager::getInstance().setJinBi(store().getInt(kCoinsKey));
}

void LocalManager::writeLocal_JinBi() {
    store().setInt(kCoinsKey, JinBiManager::getInstance().getJinBi());
}

void LocalManager::readLocal_ChengJiu() {
    for (CHENGJIU_TYPE& medal : ChengJiuManager::getInstance().chengJiuList) {
        medal.num = store().getInt(keyOf(medal));
    }
}

void LocalManager::writeLocal_ChengJiu() {
    // One changed medal still rewrites the count of each medal in the list.
    for (const CHENGJIU_TYPE& medal : ChengJiuManager::getInstance().chengJiuList) {
        store().setInt(keyOf(medal), medal.num);
    }
}

void LocalManager::readLocal_JiBing() {
    for (JIBING_TYPE& illness : JiBingManager::getInstance().jiBingList) {
        // Illnesses with ids up to `kPlaque` are open whatever the store says, so a first run has
        // something to play. Their stored flag is not even looked up.
        illness.open = illness.id <= JiBingId::kPlaque || store().getBool(keyOf(illness, "_open"));
        // The key ends in "_new", yet the value is `seen` itself and not its opposite. The writer
        // follows the same sense, so flipping one side alone would invert the saved flags.
        illness.seen = store().getBool(keyOf(illness, "_new"));
    }
}

void LocalManager::writeLocal_JiBing() {
    for (const JIBING_TYPE& illness : JiBingManager::getInstance().jiBingList) {
        // Also stores the illnesses that are open by rule, as their flag was set to true on
        // reading.
        store().setBool(keyOf(illness, "_open"), illness.open);
        store().setBool(keyOf(illness, "_new"), illness.seen);
    }
}

void LocalManager::readLocal_BingRen() {
    for (BINGREN_TYPE& patient : BingRenManager::getInstance().bingRenList) {
        // The office worker is open by rule, so at least this patient is available before anything
        // was saved. The count beside it still comes from the store.
        patient.open = patient.id == BingRenId::kOfficeWorker || store().getBool(keyOf(patient, "_open"));
        patient.num = store().getInt(keyOf(patient, "_num"));
    }
}

void LocalManager::writeLocal_BingRen() {
    for (const BINGREN_TYPE& patient : BingRenManager::getInstance().bingRenList) {
        store().setBool(keyOf(patient, "_open"), patient.open);
        store().setInt(keyOf(patient, "_num"), patient.num);
    }
}

void LocalManager::readLocal_ZhuangShiPin() {
    for (HUAZHUANGPIN_TYPE& item : ZhuangShiPinManager::getInstance().zhuangShiPinList) {
        // Starting items are worked out again on each read. Raising the limits in
        // `isOwnedFromTheStart` thus gives the extra items to existing players too.
        item.open = isOwnedFromTheStart(item) || store().getBool(keyOf(item));
    }
}

void LocalManager::writeLocal_ZhuangShiPin() {
    for (const HUAZHUANGPIN_TYPE& item : ZhuangShiPinManager::getInstance().zhuangShiPinList) {
        store().setBool(keyOf(item), item.open);
    }
}

void LocalManager::readLocal_ZhiLiaoGongJu() {
    for (ZHILIAOGONGJU_TYPE& tool : ZhiLiaoGongJuManager::getInstance().gongJuList) {
        // No tool is unlocked by rule here, unlike illnesses, patients and items: the stored flag
        // decides alone.
        tool.unlocked = store().getBool(keyOf(tool));
    }
}

void LocalManager::writeLocal_ZhiLiaoGongJu() {
    for (const ZHILIAOGONGJU_TYPE& tool : ZhiLiaoGongJuManager::getInstance().gongJuList) {
        store().setBool(keyOf(tool), tool.unlocked);
    }
}

void LocalManager::readLocal_XinShou() {
    // The tutorial is saved as a single position, so reordering its steps would change what a
    // stored number means.
    XinShouManager::getInstance().setXinShouIndex(store().getInt(kTutorialKey));
}

void LocalManager::writeLocal_XinShou() {
    store().setInt(kTutorialKey, XinShouManager::getInstance().getXinShouIndex());
}

void LocalManager::readLocal_ZhuangShi() {
    DataManager::getInstance().setIsZhuangShi1(store().getBool(kTeethHintKey));
    DataManager::getInstance().setIsZhuangShi2(store().getBool(kDressHintKey));
}

void LocalManager::writeLocal_ZhuangShi() {
    store().setBool(kTeethHintKey, DataManager::getInstance().getIsZhuangShi1());
    store().setBool(kDressHintKey, DataManager::getInstance().getIsZhuangShi2());
}

void LocalManager::readLocal_Collect() {
    for (COLLECT_TYPE& card : CollectionManager::getInstance().collectList) {
        card.open = store().getBool(keyOf(card));
    }
}

void LocalManager::writeLocal_Collect() {
    // `readLocal_Collect` has to run before the first save, because `readLocal` does not load the
    // cards and this loop stores all of them.
    for (const COLLECT_TYPE& card : CollectionManager::getInstance().collectList) {
        store().setBool(keyOf(card), card.open);
    }
}

void LocalManager::readLocal_Trophy() {
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance().trophyList) {
        // Position and open flag are stored under three keys per trophy; id 2 uses "trophy2_x",
        // "trophy2_y" and "trophy2_open".
        trophy.x = store().getInt(keyOf(trophy, "_x"));
        trophy.y = store().getInt(keyOf(trophy, "_y"));
        trophy.open = store().getBool(keyOf(trophy, "_open"));
    }
}

void LocalManager::writeLocal_Trophy() {
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance().trophyList) {
        store().setInt(keyOf(trophy, "_x"), trophy.x);
        store().setInt(keyOf(trophy, "_y"), trophy.y);
        store().setBool(keyOf(trophy, "_open"), trophy.open);
    }
}

void LocalManager::readLocal_Daily() {
    // The check-in time and the flags of the days belong together, so both are loaded here and
    // both are stored by the writer. Setting only one of them before a save leaves the other as it
    // was.
    DailyManager::getInstance().setDailyTime(store().getInt(kCheckInKey));
    for (DAILY_TYPE& daily : DailyManager::getInstance().dailyList) {
        daily.open = store().getBool(keyOf(daily));
    }
}

void LocalManager::writeLocal_Daily() {
    store().setInt(kCheckInKey, DailyManager::getInstance().getDailyTime());
    for (const DAILY_TYPE& daily : DailyManager::getInstance().dailyList) {
        store().setBool(keyOf(daily), daily.open);
    }
}

} // namespace veltrow
