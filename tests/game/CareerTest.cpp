/*
 * Plays the game from a first start through an Autoplayer and checks how far that leads. One test
 * plays several runs and then compares five counts from the managers' lists with the full set. The
 * parameterised tests repeat shorter play for each screen shape, with and without a banner.
 * Options are set before game() is first called, because HeadlessGame reads them only in its
 * constructor.
 */
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "decoration/ZhuangShiPinManager.h"
#include "harness/Saves.h"
#include "harness/Visit.h"
#include "harness/play/Autoplayer.h"
#include "support/GameTest.h"
#include "treatment/ZhiLiaoGongJuManager.h"

#include <algorithm>

namespace veltrow {
namespace {

using CareerTest = GameTest;

/// How many patients, illnesses, premium tools, items and medals the player has.
std::vector<long> collection() {
    // The order of the counts must match that of the list they are compared with.
    return {
        std::ranges::count(BingRenManager::getInstance().bingRenList, true, &BINGREN_TYPE::open),
        std::ranges::count(JiBingManager::getInstance().jiBingList, true, &JIBING_TYPE::seen),
        std::ranges::count(ZhiLiaoGongJuManager::getInstance().gongJuList, true,
                           &ZHILIAOGONGJU_TYPE::unlocked),
        std::ranges::count(ZhuangShiPinManager::getInstance().zhuangShiPinList, true,
                           &HUAZHUANGPIN_TYPE::open),
        std::ranges::count(ChengJiuManager::getInstance().chengJiuList, true, &CHENGJIU_TYPE::isComplete)};
}

TEST_F(CareerTest, FromAFirstStartToEverythingByTouchAloneWithRestarts) {
    const std::vector<long> everything{8, 12, 9, 37, 17};
    constexpr int kMostVisits = 150;
    // Only the run of three visits is careless.
    for (const int visits : {1, 3, 6}) {
        inEarlierRun([&] {
            options.seed = static_cast<unsigned>(visits);
            Autoplayer player(game(), {.isCareless = visits == 3, .collects = true});
            ASSERT_TRUE(player.playVisits(visits)) << player.whereabouts();
        });
    }
    inEarlierRun([&] {
        Autoplayer player(game(), {.collects = true});
        // Running out of visits is no failure here; the comparison at the end then reports what is
        // lacking.
        for (int visit = 0; visit < kMostVisits && collection() != everything; ++visit) {
            ASSERT_TRUE(player.playVisits(1)) << player.whereabouts();
            events.clear();
        }
    });
    // Starts the game again, so that the counts come from a new start.
    game();
    EXPECT_EQ(collection(), everything);
}

class ShapeTest : public GameTest, public testing::WithParamInterface<std::tuple<Size, bool>> {
protected:
    void start() {
        options.size = std::get<0>(GetParam());
        if (hasBanner) {
            game().loadBanner();
        }
    }

    const bool hasBanner = std::get<1>(GetParam());
};

TEST_P(ShapeTest, WholeVisitsCanBePlayedFromAFirstStart) {
    start();
    Autoplayer player(game(), {.isCareless = true});
    EXPECT_TRUE(player.playVisits(3)) << player.whereabouts();
}

TEST_P(ShapeTest, EveryIllnessCanBeTreated) {
    options.saved = veteranSave(0);
    start();
    Autoplayer player(game(), {.isCareless = hasBanner});
    // With twelve illnesses the groups are {1, 2, 3} up to {10, 11, 12}; a count that three does
    // not divide would run past the end.
    for (int first = 1; first <= JiBingId::kCount; first += 3) {
        // With eight patients, group 1 goes to patient 2, or to 3 with a banner; the remainder
        // wraps 8 round to patient 1.
        beginTreatment(1 + (first + hasBanner) % BingRenId::kCount, {first, first + 1, first + 2});
        ASSERT_TRUE(player.playVisits(1)) << player.whereabouts();
    }
    // Each illness was in exactly one group, so its medal must count one.
    for (int illness = 1; illness <= JiBingId::kCount; ++illness) {
        EXPECT_EQ(ChengJiuManager::getInstance().getChengJiu(ChengJiuId::forIllness(illness)).num, 1)
            << illness;
    }
}

std::string shapeName(const testing::TestParamInfo<std::tuple<Size, bool>>& info) {
    // Gives names such as 1600 and 1600Banner. The cast drops the decimal point, which GoogleTest
    // does not accept in a name.
    return std::to_string(static_cast<int>(std::get<0>(info.param).height)) +
           (std::get<1>(info.param) ? "Banner" : "");
}

INSTANTIATE_TEST_SUITE_P(High, ShapeTest,
                         testing::Combine(testing::Values(Size{720, 1600}, Size{768, 1024}), testing::Bool()),
                         shapeName);

} // namespace
} // namespace veltrow
