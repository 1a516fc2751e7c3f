#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Missing teeth: give each gap a root in a close-up, then put the new teeth in.
class ZhiLiaoQueYaView : public ZhiLiaoCaoZuoView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
