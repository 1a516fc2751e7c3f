/*
 * Shows progress on a bar whose percentage and visibility live in the layout's nodes, so copies of
 * a Progress act on the same bar.
 */
#include "treatment/common/Progress.h"

#include "engine/action/Actions.h"
#include "engine/widget/ProgressBar.h"

namespace veltrow {
namespace {

constexpr int kTicks = 100;

} // namespace

void Progress::restart() const {
    grow();
    setPercent(0);
}

// After shrink the node is still visible, so this does nothing then; restart brings the bar back.
void Progress::show() const {
    if (!node().isVisible()) {
        restart();
    }
}

float Progress::percent() const {
    return node().child<ProgressBar>("bar").percent();
}

void Progress::setPercent(float percent) const {
    node().child<ProgressBar>("bar").setPercent(percent);
}

// 3 of 4 fills three quarters; a whole of 0 counts as finished, which avoids dividing by zero.
void Progress::setShare(float done, float whole) const {
    setPercent(whole > 0 ? done / whole * ProgressBar::kFull : ProgressBar::kFull);
}

bool Progress::isFull() const {
    return percent() >= ProgressBar::kFull;
}

void Progress::fillByItself(bool hideAfterwards) const {
    restart();
    const auto gainOne = [self = *this] { self.setPercent(self.percent() + 1); };
    node().run(repeat(kTicks, sequence(delay(kRunSeconds / kTicks), call(gainOne))));
    node().after(kRunSeconds, [self = *this, hideAfterwards] {
        if (hideAfterwards) {
            self.shrinkAndHide();
        } else {
            self.shrink();
        }
    });
}

} // namespace veltrow
