/*
 * Counts the progress towards the medals. changeChengJiu raises a count up to its target; when
 * that completes the medal, its id joins chengJiuNew and the medal for all medals advances through
 * the same method.
 */
#include "clinic/ChengJiuManager.h"

#include "services/Saturating.h"

#include <algorithm>
#include <array>

namespace veltrow {

namespace {

/// By id, from 1: the first treatment, the twelve illnesses, two and all patients, visits, all other medals.
constexpr std::array<int, ChengJiuId::kCount> kTargets{1, 5, 5, 5, 3, 3, 3, 3, 3, 5, 3, 3, 3, 2, 7, 10, 16};

} // namespace

ChengJiuManager& ChengJiuManager::getInstance() {
    static ChengJiuManager instance;
    return instance;
}

void ChengJiuManager::initChengJiu() {
    int id = 0;
    for (const int need : kTargets) {
        ++id;
        chengJiuList.push_back({.id = id, .name = "chengjiu" + std::to_string(id), .need = need});
    }
}

CHENGJIU_TYPE ChengJiuManager::getChengJiu(int id) const {
    const auto medal = std::ranges::find(chengJiuList, id, &CHENGJIU_TYPE::id);
    return medal == chengJiuList.end() ? CHENGJIU_TYPE{} : *medal;
}

void ChengJiuManager::changeChengJiu(int id, int amount) {
    const auto medal = std::ranges::find(chengJiuList, id, &CHENGJIU_TYPE::id);
    // A complete medal stops here, so it is queued only once.
    if (medal == chengJiuList.end() || medal->isComplete()) {
        return;
    }
    medal->num = std::min(saturatingAdd(medal->num, amount), medal->need);
    if (medal->isComplete()) {
        chengJiuNew.push_back(id);
        // The recursion ends: the sixteenth other medal completes medal 17, whose own nested call
        // finds it complete and returns.
        changeChengJiu(ChengJiuId::kAllMedals, 1);
    }
}

} // namespace veltrow
