/*
 * Brushes by aiming at the same point of the teeth until the gauge has had enough.
 */
#include "clinic/OpacityState.h"
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

constexpr int kMovesBeforeLettingGo = 20;

const StepLesson kBrush({GAME_STEP::ZouXingBrush}, [](Dentist& dentist) {
    const Vec2 teeth = centreOf(dentist.view().mouth().child("zui1"));
    const Dentist::Aim aim = dentist.untilGaugeHasHadEnough([&dentist, teeth, moves = 0]() mutable {
        // The count lives in the aim itself. A careless player lets go on exactly the 20th
        // request, and blunders is not asked before that.
        const bool letsGo = ++moves == kMovesBeforeLettingGo && dentist.blunders("let go");
        return letsGo ? std::nullopt : std::optional(teeth);
    });
    // A brush lying at full opacity is picked up directly; without one, the hints lead.
    for (const char* name : {"yashua1_tuo", "yashua2_tuo"}) {
        if (const Node& lying = dentist.view().tray().tool(name); lying.opacity() == OpacityState::kFull) {
            dentist.player().look("111-lying");
            dentist.use(lying, aim);
            return;
        }
    }
    dentist.followHints(aim);
});

} // namespace
} // namespace veltrow
