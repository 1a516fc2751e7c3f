#pragma once

#include "dormant/offers/KanShiPinView.h"

namespace veltrow {

/// Offers a merchant's visit for a video.
class KanShiPinShangRenView : public KanShiPinView {
public:
    /// The picture says it all.
    void addInfo() { setInfo(""); }
    void addShiPinEnd() override { close(); }

protected:
    void onRun() override {
        loadOffer("nt_csb/kanshipin_shangren.csb");
        addInfo();
    }
};

} // namespace veltrow
