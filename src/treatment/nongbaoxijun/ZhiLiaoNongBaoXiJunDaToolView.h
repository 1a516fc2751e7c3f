#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The abscess close-up's tray: lamp or steriliser, a swab for the germs' mess, needle and swab, medicine.
class ZhiLiaoNongBaoXiJunDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool takeLamp(const Touch& touch);
    bool takeSteriliser(const Touch& touch);
    bool prick(const Touch& touch);
};

} // namespace veltrow
