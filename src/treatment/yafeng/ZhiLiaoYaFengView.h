#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Food between the teeth: find each scrap with the magnifier and floss it out in a close-up.
class ZhiLiaoYaFengView : public ZhiLiaoCaoZuoView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
