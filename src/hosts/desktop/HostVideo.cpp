/*
 * Plays a progress bar for a few seconds and reports the video as completed, or as closed if the
 * button or a key ends it sooner.
 */
#include "hosts/desktop/HostVideo.h"

#include "bridge/HostCallbacks.h"
#include "engine/action/Actions.h"
#include "engine/widget/ProgressBar.h"

namespace veltrow {

void HostVideo::onRun() {
    HostPage::onRun();
    ProgressBar& bar = ui().child<ProgressBar>("bar");
    run(sequence(tween(kSeconds, [&bar](float played) { bar.setPercent(played * ProgressBar::kFull); }),
                 call([this] { finish(HostCallback::kVideoCompleted); })));
}

bool HostVideo::onTouchBegan(const Touch& touch) {
    pickClickNode({"close"}, touch);
    // Taken even beside the button, so that the touch goes no further.
    return true;
}

void HostVideo::onTouchEnded(const Touch&) {
    if (getClickNode()) {
        finish(HostCallback::kVideoClosed);
    }
}

void HostVideo::onKeyReleased(Key) {
    finish(HostCallback::kVideoClosed);
}

void HostVideo::finish(std::string_view callback) {
    // After the removal only the parameter is used, no member. Reporting the next video as ready
    // lets the game ask again.
    removeFromParent();
    deliverHostCallback(callback);
    deliverHostCallback(HostCallback::kVideoReady);
}

} // namespace veltrow
