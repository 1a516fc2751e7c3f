/*
 * Plays the flossing step by pulling the tool "yaxian" down.
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kFloss({GAME_STEP::YaFengPull}, [](Dentist& dentist) { dentist.pullDown("yaxian"); });

} // namespace
} // namespace veltrow
