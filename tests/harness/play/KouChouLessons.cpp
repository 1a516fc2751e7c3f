/*
 * Plays three steps: tweezing each child of "zanwu", spraying and filling water.
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kTweezers({GAME_STEP::KouChouPickDirt}, [](Dentist& dentist) {
    dentist.tweeze(dentist.view().ui().child("zanwu").children());
});
// The aim keeps returning the can's own centre, so the hold ends with the gauge or the step.
const StepLesson kSpray({GAME_STEP::KouChouSpray}, [](Dentist& dentist) {
    const Vec2 can = centreOf(dentist.placed("penwu"));
    dentist.hold(can, dentist.untilGaugeHasHadEnough([can] { return can; }));
});
const StepLesson kWater({GAME_STEP::KouChouFillWater}, [](Dentist& dentist) { dentist.fillWater(); });

} // namespace
} // namespace veltrow
