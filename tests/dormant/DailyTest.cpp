/*
 * Checks the daily reward: when a visit opens another day, what is saved for it, and how the panel
 * shows the open days. DailyManager compares today's day of the month with the saved one and opens
 * the next of seven days if they differ; the panel then marks the newest day as today.
 */
#include "dormant/DormantTest.h"
#include "dormant/daily/DailyManager.h"
#include "dormant/daily/DailyView.h"
#include "services/LocalManager.h"

namespace veltrow {
namespace {

using DailyTest = DormantTest;

TEST_F(DailyTest, EachOtherDayOfTheMonthOpensOneMoreDayAndTheEighthStartsOver) {
    // The visits run in order and build on each other. Any other day number counts, even a lower
    // one such as 1 after 31, and days skipped between visits cost nothing. After the seventh day
    // the next due visit leaves day 1 alone open.
    const struct {
        int dayOfMonth;
        bool isDue;
        int daysOpen;
    } visits[] = {{3, true, 1},  {3, false, 1}, {4, true, 2},   {9, true, 3}, {31, true, 4}, {1, true, 5},
                  {12, true, 6}, {20, true, 7}, {20, false, 7}, {3, true, 1}, {20, true, 2}};
    game().step();
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.dayOfMonth);
        EXPECT_EQ(DailyManager::getInstance().openDailyView(visit.dayOfMonth), visit.isDue);
        EXPECT_EQ(store().getInt("dailyTime"), visit.dayOfMonth);
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(store().getBool("daily" + std::to_string(day) + "_open"), day <= visit.daysOpen);
        }
    }
}

TEST_F(DailyTest, ThePanelGoesOnFromTheSaveAndStampsToday) {
    // No month has a day 32, so the visit is due on whatever date the test runs. With two days
    // open in the save, today becomes day 3.
    options.saved.insert({{"dailyTime", 32}, {"daily1_open", true}, {"daily2_open", true}});
    game().step();
    LocalManager::getInstance().readLocal_Daily();
    EXPECT_TRUE(DailyManager::getInstance().openDailyView());

    const Node& row = open<DailyView>().ui().child("daily");
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(row.child("flag", day).isVisible(), day <= 3);
        EXPECT_EQ(row.child("daily", day).child("today").isVisible(), day == 3);
        EXPECT_EQ(row.child("daily", day).child("day").isVisible(), day != 3);
    }
    game().wait(0.4);
    // At 0.4 seconds the new flag is still unseen while the older ones are there at once; by 0.85
    // seconds it has reached its normal size.
    EXPECT_EQ(row.child("flag", 3).opacity(), 0);
    EXPECT_EQ(row.child("flag", 2).opacity(), 255);
    // A tap on a day that is not open yet must not close the panel.
    finger().tap(row.child("daily", 4));
    game().wait(0.45);
    ASSERT_TRUE(game().find<DailyView>());
    EXPECT_EQ(row.child("flag", 3).scale().x, 1);
    finger().tap(row.child("close"));
    EXPECT_FALSE(game().find<DailyView>());
}

} // namespace
} // namespace veltrow
