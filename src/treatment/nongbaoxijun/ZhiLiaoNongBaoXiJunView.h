#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// The abscess: find it with the magnifier. The treatment itself is the close-up's.
class ZhiLiaoNongBaoXiJunView : public ZhiLiaoCaoZuoView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
