#pragma once

#include "treatment/common/DrillCloseUpView.h"

namespace veltrow {

/// A worm's tooth, close up: drill it open, pull the worm out and fill the hole, or replace a cracked tooth.
class ZhiLiaoJiShengChongDaView : public DrillCloseUpView {
protected:
    void onRun() override;
    void decodeStep() override;

private:
    void letParasiteOut() const;
};

} // namespace veltrow
