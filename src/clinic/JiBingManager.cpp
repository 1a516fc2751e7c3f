/*
 * Keeps the illness records, the queues of newly unlocked ones and the illnesses of the current
 * visit. The two change methods look a record up by id, alter it and save at once.
 */
#include "clinic/JiBingManager.h"

#include "services/LocalManager.h"

#include <algorithm>

namespace veltrow {

JiBingManager& JiBingManager::getInstance() {
    static JiBingManager instance;
    return instance;
}

void JiBingManager::initJiBing() {
    constexpr int kRecords = 17;
    for (int id = 1; id <= kRecords; ++id) {
        jiBingList.push_back({.id = id, .name = "jibing" + std::to_string(id)});
    }
}

JIBING_TYPE JiBingManager::getJiBing(int id) const {
    const auto illness = std::ranges::find(jiBingList, id, &JIBING_TYPE::id);
    return illness == jiBingList.end() ? JIBING_TYPE{} : *illness;
}

// Place 0 wraps to a huge unsigned index and so gives 0, like a place beyond the end. With
// illnesses 3 and 4, place 2 gives 4 and place 3 gives 0.
int JiBingManager::illnessAt(int place) const {
    const auto index = static_cast<std::size_t>(place - 1);
    return index < xuanZeJiBing.size() ? xuanZeJiBing[index] : 0;
}

// An unknown id changes nothing, which the zero-padded illness lists of the patients rely on. A
// repeated call queues the id again.
void JiBingManager::changeJiBingOpen(int id) {
    const auto illness = std::ranges::find(jiBingList, id, &JIBING_TYPE::id);
    if (illness != jiBingList.end()) {
        illness->open = true;
        jiBingTuJianNew.push_back(id);
        jiBingXuanZeNew.push_back(id);
        LocalManager::getInstance().writeLocal_JiBing();
    }
}

void JiBingManager::changeJiBingNew(int id) {
    const auto illness = std::ranges::find(jiBingList, id, &JIBING_TYPE::id);
    if (illness != jiBingList.end()) {
        illness->seen = true;
        LocalManager::getInstance().writeLocal_JiBing();
    }
}

} // namespace veltrow
