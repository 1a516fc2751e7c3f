/*
 * Plays scaling as a powered tool run, and the water step with the shared fill.
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kScaler({GAME_STEP::YaGouScale},
                         [](Dentist& dentist) { dentist.runPoweredTool("jieyaji"); });
const StepLesson kWater({GAME_STEP::YaGouFillWater}, [](Dentist& dentist) { dentist.fillWater(); });

} // namespace
} // namespace veltrow
