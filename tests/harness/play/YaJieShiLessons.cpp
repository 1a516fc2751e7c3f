#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

/// Both arrows stand on the middle of the open mouth.
void tapArrow(Dentist& dentist) {
    dentist.finger().tap(dentist.view().patient().child("dazui/zui"));
}

const StepLesson kCloseMouth({GAME_STEP::YaJieShiCloseMouth}, tapArrow);
const StepLesson kOpenMouth({GAME_STEP::YaJieShiOpenMouth}, [](Dentist& dentist) {
    if (dentist.hasGaugeHadEnough()) {
        tapArrow(dentist);
    }
});
const StepLesson kWater({GAME_STEP::YaJieShiFillWater}, [](Dentist& dentist) { dentist.fillWater(); });

} // namespace
} // namespace veltrow
