#pragma once

#include "hosts/desktop/HostPage.h"

namespace veltrow {

/// The stand-in for a rewarded video: a few seconds of animation, and a button that closes it early.
class HostVideo : public HostPage {
public:
    static constexpr float kSeconds = 4;

    HostVideo() : HostPage("host/video.csb") {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key) override;

protected:
    void onRun() override;

private:
    void finish(std::string_view callback);
};

} // namespace veltrow
