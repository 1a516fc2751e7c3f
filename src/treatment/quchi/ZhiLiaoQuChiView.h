#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Caries: find each bad tooth with the magnifier and mend it in a close-up.
class ZhiLiaoQuChiView : public ZhiLiaoCaoZuoView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
