#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Parasites: find each worm with the magnifier and get it out in a close-up.
class ZhiLiaoJiShengChongView : public ZhiLiaoCaoZuoView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
