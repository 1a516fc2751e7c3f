#pragma once

#include "engine/widget/TileFade.h"

namespace veltrow {

/// The curtain that hides a scene change and takes every touch meanwhile.
class LoadingView : public TileFade {
public:
    /// Dissolves the curtain in tiles, then removes it.
    void onClear();

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void onEnter() override;
};

} // namespace veltrow
