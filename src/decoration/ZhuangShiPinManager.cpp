/*
 * Keeps the catalogue of decoration items in memory. The constructor fills it with locked items,
 * lookups go by category and number, and an unlock is written out through LocalManager. An item's
 * number is its place in the price list.
 */
#include "decoration/ZhuangShiPinManager.h"

#include "services/LocalManager.h"

#include <algorithm>

namespace veltrow {

namespace {

// The name is captured by reference, so the predicate must not outlive the string it was made
// from.
auto isItem(const std::string& iconName, int num) {
    return [&iconName, num](const HUAZHUANGPIN_TYPE& item) {
        return item.iconName == iconName && item.num == num;
    };
}

} // namespace

ZhuangShiPinManager& ZhuangShiPinManager::getInstance() {
    static ZhuangShiPinManager instance;
    return instance;
}

void ZhuangShiPinManager::initZhuangShiPin() {
    const auto addCategory = [this](const char* iconName, std::initializer_list<int> prices) {
        int num = 0;
        for (const int price : prices) {
            // Counting starts at 1 for each category, so the 300 among the hats belongs to hat 6.
            zhuangShiPinList.push_back({.num = ++num, .iconName = iconName, .price = price});
        }
    };
    addCategory(kToothColours, {0, 0, 0, 0, 100, 150});
    addCategory(kToothPatterns, {0, 0, 0, 0, 100, 150});
    addCategory(kToothOrnaments, {0, 0, 0, 0, 200, 300});
    addCategory(kHats, {0, 0, 0, 0, 0, 300, 0, 500});
    addCategory(kGlasses, {0, 0, 0, 0, 0, 200, 0, 500});
    addCategory(kBackgrounds, {0, 0, 600});
}

HUAZHUANGPIN_TYPE ZhuangShiPinManager::getZhuangShiPin(const std::string& iconName, int num) const {
    const auto item = std::ranges::find_if(zhuangShiPinList, isItem(iconName, num));
    // The caller gets a copy. Changing it does not unlock anything; that takes
    // chengeZhuangShiPin().
    return item == zhuangShiPinList.end() ? HUAZHUANGPIN_TYPE{.open = true} : *item;
}

void ZhuangShiPinManager::chengeZhuangShiPin(const std::string& iconName, int num) {
    const auto item = std::ranges::find_if(zhuangShiPinList, isItem(iconName, num));
    // An unknown item changes nothing, so nothing is saved either.
    if (item != zhuangShiPinList.end()) {
        item->open = true;
        LocalManager::getInstance().writeLocal_ZhuangShiPin();
    }
}

} // namespace veltrow
