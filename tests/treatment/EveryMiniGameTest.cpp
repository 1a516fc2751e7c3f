/*
 * Plays every illness from 1 to 12 to its end, once with a careful and once with a careless
 * player, which makes 24 cases. Each case goes through the five mouths in turn within the same
 * game, so leftovers of one treatment would meet the next.
 */
#include "clinic/BingRenManager.h"
#include "engine/audio/Audio.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

/// One patient for each mouth.
constexpr int kMouths[] = {BingRenId::kOldMan, BingRenId::kCat, BingRenId::kDog, BingRenId::kRabbit,
                           BingRenId::kCow};

class EveryMiniGameTest : public TreatmentTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EveryMiniGameTest, CanBeFinishedInEveryMouthAndReportsOnce) {
    const auto [illness, isCareless] = GetParam();
    player().habits.isCareless = isCareless;
    for (const int patient : kMouths) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        treat(patient, {illness});
        playToTheEnd();
        EXPECT_THAT(audio().loops(), testing::IsEmpty());
        // The extra seconds give a late second report time to show up; there must still be exactly
        // one tick and no mini-game left.
        game().wait(5);
        EXPECT_EQ(findAll(game().node("tuoban"), "duigou").size(), 1U);
        EXPECT_EQ(game().find<ZhiLiaoCaoZuoView>(), nullptr);
    }
}

std::string caseName(const testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return "Illness" + std::to_string(std::get<0>(info.param)) +
           (std::get<1>(info.param) ? "Careless" : "Careful");
}

INSTANTIATE_TEST_SUITE_P(All, EveryMiniGameTest,
                         testing::Combine(testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12),
                                          testing::Bool()),
                         caseName);

} // namespace
} // namespace veltrow
