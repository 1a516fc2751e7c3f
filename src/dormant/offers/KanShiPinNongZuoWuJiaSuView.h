#pragma once

#include "dormant/offers/KanShiPinView.h"
#include "services/LanguageManager.h"

namespace veltrow {

/// Offers to speed up a crop for a video.
class KanShiPinNongZuoWuJiaSuView : public KanShiPinView {
public:
    /// Called by the screen that opens the dialog, with a number of its own.
    void addInfo(int number) {
        infoNum = number;
        setInfo(LanguageManager::getInstance().getInfo("shipin_nengzuowujiabei"));
    }
    void addShiPinEnd() override { close(); }

    int infoNum = 0;

protected:
    void onRun() override { loadOffer("nt_csb/kanshipin_nengzuowujiasu.csb"); }
};

} // namespace veltrow
