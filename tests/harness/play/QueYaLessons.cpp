/*
 * Plays the pulling step by pulling the tool "yangen" down.
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kRoot({GAME_STEP::QueYaPull}, [](Dentist& dentist) { dentist.pullDown("yangen"); });

} // namespace
} // namespace veltrow
