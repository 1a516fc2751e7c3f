/*
 * Answers the two shop dialogs, and taps only while the dialog's ui has no actions running.
 */
#include "harness/play/Autoplayer.h"
#include "services/GouMaiBuGouView.h"
#include "services/GouMaiView.h"
#include "services/JinBiManager.h"

namespace veltrow {
namespace {

const Lesson kBuyDialog(+[](Autoplayer& player, GouMaiView& view) {
    const int price = std::stoi(factsOf(view.ui().child("jiage")).text.value_or("0"));
    // A balance equal to the price is enough, and a player who does not collect cancels however
    // rich. A label without text counts as price 0.
    const bool buys = player.habits.collects && JinBiManager::getInstance().getJinBi() >= price;
    if (view.ui().actionCount() == 0) {
        player.tapIfThere(view.ui().find(buys ? "goumai" : "quxiao"));
    }
});

const Lesson kNotEnoughCoins(+[](Autoplayer& player, GouMaiBuGouView& view) {
    if (view.ui().actionCount() == 0) {
        player.tapIfThere(view.ui().find("close"));
    }
});

} // namespace
} // namespace veltrow
