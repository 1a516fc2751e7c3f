/*
 * Builds the list of cards when the single instance is created, and answers questions about a card
 * by searching that list for its id.
 */
#include "dormant/collection/CollectionManager.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr int kCardCount = 12;
constexpr int kFirstValue = 5;
constexpr int kValueStep = 100;

} // namespace

CollectionManager& CollectionManager::getInstance() {
    static CollectionManager instance;
    return instance;
}

std::string CollectionManager::pictureOf(int id) {
    return "collect/card_" + std::to_string(id) + ".png";
}

void CollectionManager::initCollect() {
    for (int id = 1; id <= kCardCount; ++id) {
        // Card 1 is worth 5, card 2 is worth 105 and card 12 is worth 1105.
        collectList.push_back({id, kFirstValue + kValueStep * (id - 1)});
    }
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    const auto card = std::ranges::find(collectList, id, &COLLECT_TYPE::id);
    // The caller gets a copy, so changing it does not open the card in `collectList`.
    return card != collectList.end() ? *card : COLLECT_TYPE{id};
}

} // namespace veltrow
