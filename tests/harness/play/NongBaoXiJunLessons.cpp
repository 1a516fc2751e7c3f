#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

const StepLesson kSearch({GAME_STEP::NongBaoSearch}, [](Dentist& dentist) {
    dentist.followHints(Dentist::at(dentist.view().mouth().child("nongbaoxijun/nongbao")));
});

// A careless player, who has already dropped the lamp, lets the countdown run out.
const StepLesson kZap({GAME_STEP::NongBaoZap}, [](Dentist& dentist) {
    if (!dentist.isCareless()) {
        dentist.followHints();
    }
});

} // namespace
} // namespace veltrow
