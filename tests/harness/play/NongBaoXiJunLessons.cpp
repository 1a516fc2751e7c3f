#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

// A careless player, who has already dropped the lamp, lets the countdown run out.
const StepLesson kZap({GAME_STEP::NongBaoZap}, [](Dentist& dentist) {
    if (!dentist.isCareless()) {
        dentist.followHints();
    }
});

} // namespace
} // namespace veltrow
