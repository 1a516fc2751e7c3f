/*
 * Plays the lamp step by running the placed "deng" as a powered tool.
 */
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kLamp({GAME_STEP::HuangYaShine}, [](Dentist& dentist) { dentist.runPoweredTool("deng"); });

} // namespace
} // namespace veltrow
