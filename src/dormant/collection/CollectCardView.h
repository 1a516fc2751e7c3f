#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// Presents a card just won, then flies it to the home button and goes.
class CollectCardView : public BaseView {
public:
    /// Call it as soon as the view has been added.
    void addCollectCard(int id);

protected:
    void onRun() override;
    void onExit() override;

private:
    void flyHome();

    bool isFlying_ = false;
};

} // namespace veltrow
