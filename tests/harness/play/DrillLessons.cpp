/*
 * Gives each step of these close-ups its Dentist move: drilling and rocking share one lesson
 * across both, while filling aims the hinted tool at one node.
 */
#include "harness/play/Dentist.h"

// The close-ups of caries and parasites.

namespace veltrow {
namespace {

const StepLesson kDrill({GAME_STEP::QuChiDrill, GAME_STEP::JiShengChongDrill},
                        [](Dentist& dentist) { dentist.drill(); });
const StepLesson kForceps({GAME_STEP::QuChiRock, GAME_STEP::JiShengChongRock},
                          [](Dentist& dentist) { dentist.rock(); });
const StepLesson kFiller({GAME_STEP::QuChiFill}, [](Dentist& dentist) {
    dentist.followHints(Dentist::at(dentist.view().ui().child("tianchong")));
});
// tweeze takes a list, so the single piece is wrapped in one.
const StepLesson kTweezers({GAME_STEP::JiShengChongCatch}, [](Dentist& dentist) {
    dentist.tweeze({dentist.view().ui().child("jishengchong")});
});

} // namespace
} // namespace veltrow
