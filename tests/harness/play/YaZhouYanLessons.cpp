/*
 * Plays two steps: rocking with the shared move, and medicating by bringing the hinted tool to
 * "hongzhong".
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kRock({GAME_STEP::YaZhouYanRock}, [](Dentist& dentist) { dentist.rock(); });

const StepLesson kMedicate({GAME_STEP::YaZhouYanMedicate}, [](Dentist& dentist) {
    dentist.followHints(Dentist::at(dentist.view().ui().child("hongzhong")));
});

} // namespace
} // namespace veltrow
