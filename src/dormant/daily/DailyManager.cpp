/*
 * Keeps the row of seven days and decides whether a visit earns the next one. A visit is compared
 * with the day of the month last stored, and claiming a day saves it at once.
 */
#include "dormant/daily/DailyManager.h"

#include "services/LocalManager.h"

#include <algorithm>
#include <ctime>

namespace veltrow {
namespace {

constexpr int kFirstDay = 1;
constexpr int kLastDay = 7;

} // namespace

DailyManager& DailyManager::getInstance() {
    static DailyManager instance;
    return instance;
}

void DailyManager::initDaily() {
    dailyList.clear();
    for (int day = kFirstDay; day <= kLastDay; ++day) {
        dailyList.push_back({day});
    }
}

void DailyManager::openDaily(int day) {
    for (DAILY_TYPE& daily : dailyList) {
        // A day that is already open is passed over, which also spares the save.
        if (daily.day == day && !daily.open) {
            daily.open = true;
            LocalManager::getInstance().writeLocal_Daily();
        }
    }
}

bool DailyManager::openDailyView() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return openDailyView(local.tm_mday);
}

bool DailyManager::openDailyView(int dayOfMonth) {
    if (dailyTime_ == dayOfMonth) {
        return false;
    }
    int day = kFirstDay;
    if (dailyTime_ != 0) {
        // With days 1 to 3 open this finds day 4. After all seven, a new row begins and day 1 is
        // claimed.
        if (const auto next = std::ranges::find(dailyList, false, &DAILY_TYPE::open);
            next != dailyList.end()) {
            day = next->day;
        } else {
            initDaily();
        }
    }
    // The date is stored first, so it is already up to date when `openDaily` saves.
    dailyTime_ = dayOfMonth;
    openDaily(day);
    return true;
}

} // namespace veltrow
