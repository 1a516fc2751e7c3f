#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// Presents the trophy earned last for a few seconds, and goes.
class TrophyOpenView : public BaseView {
public:
    /// Pops that trophy up and hides the others.
    void onJiangBei();

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void onRun() override;

private:
    void present(Node& trophy);
};

} // namespace veltrow
