/*
 * Keeps the patients and unlocks them. Completed visits go to changeBingRenZhiLiao, which counts
 * them for the locked patients that come by themselves and hands those with enough visits to
 * changeBingRenOpen. That method opens the patient, saves, advances two medals and unlocks the
 * patient's illnesses in JiBingManager. Needs, illnesses and voices come from one constant table.
 */
#include "clinic/BingRenManager.h"

#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "services/LocalManager.h"
#include "services/Saturating.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <array>

namespace veltrow {

namespace {

/// What never changes about a patient.
struct Profile {
    // Visits for a patient that comes by itself, but coins for one that is for sale, hence 400 and
    // 500.
    int need;
    /// The illnesses that come with the patient; 0 pads the list.
    std::array<int, 2> illnesses;
    const char* cry;
    const char* laugh;
};

/// By id, from 1.
constexpr std::array<Profile, BingRenId::kCount> kProfiles{{
    {0, {}, "a1", "xiao1"},
    {2, {JiBingId::kStuckFood, JiBingId::kCaries}, "a2", "xiao2"},
    {7, {JiBingId::kPeriodontitis}, "a2", "xiao3"},
    {400, {JiBingId::kAbscess}, "a1", "xiao4"},
    {3, {JiBingId::kBrokenTooth, JiBingId::kMissingTooth}, "a3", "a3"},
    {9, {JiBingId::kMisalignedTeeth, JiBingId::kBadBreath}, "a4", "a4"},
    {11, {JiBingId::kCalculus}, "a2", "xiao2"},
    {500, {JiBingId::kParasites}, "a5", "a5"},
}};

/// An unknown id gets the last profile.
const Profile& profileOf(int id) {
    // The range is checked before the cast, so 0, the selection before the first visit, also gets
    // the last profile.
    return id >= 1 && id <= BingRenId::kCount ? kProfiles[static_cast<std::size_t>(id - 1)]
                                              : kProfiles.back();
}

// The office worker is left out because his need is 0: the first counted visit would already
// unlock him and advance the medals.
bool waitsForVisits(const BINGREN_TYPE& patient) {
    return !patient.open && patient.id != BingRenId::kOfficeWorker && !BingRenId::isForSale(patient.id);
}

void advanceMedals(std::initializer_list<int> ids) {
    for (const int id : ids) {
        ChengJiuManager::getInstance().changeChengJiu(id, 1);
    }
    LocalManager::getInstance().writeLocal_ChengJiu();
}

void playVoice(const std::string& voice) {
    SoundManager::getInstance().playEffect("m_zhenduan/" + voice + ".mp3");
}

} // namespace

BingRenManager& BingRenManager::getInstance() {
    static BingRenManager instance;
    return instance;
}

void BingRenManager::initBingRen() {
    for (int id = 1; id <= BingRenId::kCount; ++id) {
        bingRenList.push_back({.id = id, .need = profileOf(id).need});
    }
}

BINGREN_TYPE BingRenManager::getBingRen(int id) const {
    const auto patient = std::ranges::find(bingRenList, id, &BINGREN_TYPE::id);
    return patient == bingRenList.end() ? BINGREN_TYPE{} : *patient;
}

// Illnesses 1 and 2 are in no profile, so they fall through to the office worker; caries (4) gives
// patient 2.
int BingRenManager::bringerOf(int illness) {
    for (int id = 1; id <= BingRenId::kCount; ++id) {
        if (std::ranges::count(profileOf(id).illnesses, illness) > 0) {
            return id;
        }
    }
    return BingRenId::kOfficeWorker;
}

// Meant for a patient that is still locked: nothing here checks that, and a second call would
// queue the id and advance the medals again.
void BingRenManager::changeBingRenOpen(int id) {
    const auto patient = std::ranges::find(bingRenList, id, &BINGREN_TYPE::id);
    if (patient == bingRenList.end()) {
        return;
    }
    patient->open = true;
    if (!BingRenId::isForSale(id)) {
        bingRenTuJianNew.push_back(id);
        bingRenXuanZeNew.push_back(id);
    }
    LocalManager::getInstance().writeLocal_BingRen();
    advanceMedals({ChengJiuId::kTwoPatients, ChengJiuId::kAllPatients});
    // The padding 0 may be passed on, because no illness has that id and changeJiBingOpen then
    // changes nothing.
    for (const int illness : profileOf(id).illnesses) {
        JiBingManager::getInstance().changeJiBingOpen(illness);
    }
}

void BingRenManager::changeBingRenZhiLiao() {
    bool counted = false;
    for (BINGREN_TYPE& patient : bingRenList) {
        if (!waitsForVisits(patient)) {
            continue;
        }
        counted = true;
        patient.num = saturatingAdd(patient.num, 1);
        // The model, with a need of 2, opens on the second visit; the cat, with 3, on the third.
        if (patient.num >= patient.need) {
            changeBingRenOpen(patient.id);
        }
    }
    // Unlocking saves as well, but the new counts of patients that still wait need this save.
    if (counted) {
        LocalManager::getInstance().writeLocal_BingRen();
    }
    advanceMedals({ChengJiuId::kVisits});
}

void BingRenManager::playAEffect() const {
    playVoice(profileOf(xuanZeBingRen_).cry);
}

void BingRenManager::playXiaoEffect() const {
    playVoice(profileOf(xuanZeBingRen_).laugh);
}

} // namespace veltrow
