/*
 * Holds the trophies with ids 1 to 9 in memory and has LocalManager write them after a change.
 * Earning one also records its id as the newest, and the view added to present it resets that id
 * to 0.
 */
#include "dormant/trophy/TrophyManager.h"

#include "app/UiLayer.h"
#include "dormant/trophy/TrophyOpenView.h"
#include "services/LocalManager.h"

#include <algorithm>

namespace veltrow {

TrophyManager::TrophyManager() {
    constexpr int kTrophyCount = 9;
    for (int id = 1; id <= kTrophyCount; ++id) {
        trophyList.push_back({id});
    }
}

TrophyManager& TrophyManager::getInstance() {
    static TrophyManager instance;
    return instance;
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    const auto trophy = std::ranges::find(trophyList, id, &TROPHY_TYPE::id);
    return trophy != trophyList.end() ? *trophy : TROPHY_TYPE{id};
}

void TrophyManager::openTrophy(int id) {
    for (TROPHY_TYPE& trophy : trophyList) {
        // A trophy that is already open is skipped, so earning it again neither saves nor presents
        // it a second time.
        if (trophy.id == id && !trophy.open) {
            trophy.open = true;
            // There is room for one id: of two trophies earned before a presentation, the later is
            // presented.
            newOpenTrophy_ = id;
            LocalManager::getInstance().writeLocal_Trophy();
        }
    }
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    for (TROPHY_TYPE& trophy : trophyList) {
        if (trophy.id == id) {
            trophy.x = x;
            trophy.y = y;
            LocalManager::getInstance().writeLocal_Trophy();
        }
    }
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (newOpenTrophy_ < 1) {
        return false;
    }
    UiLayer::getInstance().add<TrophyOpenView>();
    return true;
}

} // namespace veltrow
