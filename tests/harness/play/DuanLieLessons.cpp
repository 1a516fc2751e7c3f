/*
 * Joins the dots by aiming at the first one still visible and fully opaque, looked up afresh each
 * time.
 */
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "harness/play/Dentist.h"

namespace veltrow {
namespace {

constexpr int kDotToLetGoAt = 4;

const StepLesson kPen({GAME_STEP::DuanLieJoinDots}, [](Dentist& dentist) {
    dentist.followHints([&dentist]() -> std::optional<Vec2> {
        const NodeList dots = dentist.view().mouth().child("duanlie_dian").children();
        const NodeList waiting = withOpacity(visibleOnes(dots), OpacityState::kFull);
        // The tag is tested before blunders, which is true once per step, so the slip is not spent
        // on an earlier dot.
        if (waiting.empty() || (waiting.front().get().tag() == kDotToLetGoAt && dentist.blunders("let go"))) {
            return std::nullopt;
        }
        return centreOf(waiting.front());
    });
});

} // namespace
} // namespace veltrow
