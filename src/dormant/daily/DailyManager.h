#pragma once

#include <vector>

namespace veltrow {

/// One day of the check-in row.
struct DAILY_TYPE {
    int day = 0;
    /// The player has claimed it.
    bool open = false;
};

/// The seven-day check-in: each return on another day of the month opens the next day of the row.
class DailyManager {
public:
    static DailyManager& getInstance();

    /// The day of the month of the last check-in; 0 before the first.
    int getDailyTime() const { return dailyTime_; }
    void setDailyTime(int dayOfMonth) { dailyTime_ = dayOfMonth; }

    /// Starts a new row.
    void initDaily();
    /// Opens a day that is still closed, and saves.
    void openDaily(int day);
    /// Checks in today. True when the panel is due, false when today was claimed already.
    bool openDailyView();
    bool openDailyView(int dayOfMonth);

    std::vector<DAILY_TYPE> dailyList;

private:
    DailyManager() { initDaily(); }

    int dailyTime_ = 0;
};

} // namespace veltrow
