#pragma once

#include "treatment/common/CloseUpView.h"

namespace veltrow {

/// The abscess close-up: be rid of the germs, prick and clean the blisters, and soothe the gum.
class ZhiLiaoNongBaoXiJunDaView : public CloseUpView {
public:
    /// Pricks one blister.
    void addZhenAction(Node& blister);

protected:
    void onRun() override;
    void decodeStep() override;

private:
    NodeList germs() const { return ui().child("xijun").children(); }

    void startCountdown();
    void stopCountdown();
    void letGermsFlee();
    void sterilise();
};

} // namespace veltrow
