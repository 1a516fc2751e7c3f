#pragma once

#include "bridge/RewardReceiver.h"
#include "framework/SUIView.h"

namespace veltrow {

/// The base of the dialogs that offer something for watching a video. None of them grants it itself.
class KanShiPinView : public SUIView, public RewardReceiver {
public:
    void addShiPinEnd() override {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Builds the dialog. A player who has closed a video by hand gets no watch button.
    void loadOffer(std::string_view layout);
    void setInfo(std::string_view text);
    void close();
    /// The watch button asks for a video.
    bool commitsOnRelease(const Touch&) const override;
};

} // namespace veltrow
