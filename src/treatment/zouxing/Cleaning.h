#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

class ZhiLiaoZouXingView;

// Before the brace goes on, the teeth are polished and brushed.

/// The polishing paste: a hundred moves anywhere on the teeth fill the progress bar.
class Polishing : public ToolUse {
public:
    Polishing();

private:
    void onPickUp() override;
    void onBegin() override;
    void onMove() override;
};

/// A toothbrush, from the tray or from where it was left lying. Its release is judged by the gauge.
class Brushing : public ToolUse {
public:
    explicit Brushing(int toolTag);

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    ZhiLiaoZouXingView& game() const;
    Node& lyingBrush() const;
    void bleed() const;
};

} // namespace veltrow
