/*
 * Loads its layout before writing the info text, because setInfo looks up a label in that layout;
 * addShiPinEnd does no more than close the dialog.
 */
#pragma once

#include "dormant/offers/KanShiPinView.h"
#include "services/LanguageManager.h"

namespace veltrow {

/// Offers energy for a video.
class KanShiPinNengLiangView : public KanShiPinView {
public:
    void addInfo() { setInfo(LanguageManager::getInstance().getInfo("shipin_nengliang") + " +3"); }
    void addShiPinEnd() override { close(); }

protected:
    void onRun() override {
        loadOffer("nt_csb/kanshipin_nengliang.csb");
        addInfo();
    }
};

} // namespace veltrow
