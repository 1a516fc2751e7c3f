/*
 * Checks the number on the coin panel while the balance changes. The purse holds the new balance
 * at once, but the panel counts towards it, so the tests read the label at chosen moments.
 */
#include "services/JinBiManager.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

class CoinPanelTest : public BlankScreenTest {
protected:
    CoinPanelTest() {
        begin();
        // Spends all but 100 coins, so that both tests start from the same balance.
        purse().xiaoFeiJinBi(purse().getJinBi() - 100, nullptr);
    }

    static JinBiManager& purse() { return JinBiManager::getInstance(); }
    std::string shownAfter(double seconds) {
        game().wait(seconds);
        return factsOf(*findAny(game().node("xinxi_view"), "num")).text.value();
    }
};

TEST_F(CoinPanelTest, EarningCountsUpInThreeSteps) {
    purse().addJinBi(200, nullptr);
    EXPECT_EQ(shownAfter(0.45), "100");
    // A third of 200 is 66 in whole numbers, which gives 166 and 232. The last step goes straight
    // to 300, as another 66 would end at 298.
    for (const char* step : {"166", "232", "300"}) {
        EXPECT_EQ(shownAfter(0.1), step);
    }
}

TEST_F(CoinPanelTest, SpendingDuringACountUpEndsOnTheTrueBalance) {
    purse().addJinBi(200, nullptr);
    game().wait(0.55);
    purse().xiaoFeiJinBi(250, nullptr);
    // 100 + 200 - 250 leaves 50, and the count that was under way must not overwrite it.
    EXPECT_EQ(shownAfter(1), "50");
}

} // namespace
} // namespace veltrow
