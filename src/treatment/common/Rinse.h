#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

class ZhiLiaoCaoZuoView;

// The rinse: the water gun fills the mouth, and the suction device empties it.

/// The water gun, from the tray or from where it was left lying.
class WaterGun : public ToolUse {
public:
    explicit WaterGun(GAME_STEP next);

private:
    void onPickUp() override;
    void onMove() override;
    void onRelease() override;

    GAME_STEP next_;
};

/// Bringing the suction device to the water.
class SuctionPlacing : public ToolUse {
public:
    explicit SuctionPlacing(GAME_STEP next);

private:
    void onPickUp() override;
    void onMove() override;
    void onRelease() override;

    GAME_STEP next_;
};

/// Moves a layout's suction device to where this patient's mouth needs it.
void fitSuctionToPatient(const Node& layout);
/// Shows a layout's suction device, unseen until it is placed.
void readySuction(const Node& layout);
/// Shows the mouth's water layer, empty.
void emptyWater(const Node& mouth);
/// Puts the guide hand on the gun, wherever it is.
void pointAtWaterGun(const ZhiLiaoCaoZuoToolView& tray);

struct Suction {
    /// The mouth's group whose children go with the water.
    std::string_view debris;
    std::string_view progressBar = "jindutiao";
    /// The bar is hidden afterwards, so that a later tool can start it afresh.
    bool hidesProgressBar = false;
    bool isHeard = true;
    /// Called 3.7 s after the start.
    std::function<void()> then;
};

/// The placed device empties the mouth by itself and slides off.
void runSuction(ZhiLiaoCaoZuoView& view, Suction suction);

} // namespace veltrow
