#pragma once

#include "treatment/common/Placing.h"

namespace veltrow {

// Blisters are pricked with the needle, which opens the wound of the same tag, and the wounds are swabbed.

inline constexpr float kPrickSeconds = 1.25f;
/// The blister is empty a little before the needle is out.
inline constexpr float kDrainSeconds = 1;
inline constexpr std::string_view kPrickSound = "m_zhenliao/zhen.mp3";

/// The needle, on the children of `blisters`. It is used up until `returnNeedle`.
Placing needle(const Node& blisters, std::function<void(Node& blister)> onPricked);

/// Opens the blister's wound and plays the prick there, in `layout`. The animation that is returned removes
/// itself; the caller stops `kPrickSound`.
Node& playPrick(Node& layout, const Node& blister, const Node& wounds);

/// Puts the needle back for the next blister, or moves the game on if every wound is open.
void returnNeedle(ZhiLiaoCaoZuoToolView& tray, const Node& wounds, GAME_STEP next);

/// The swab on wounds: one touch cleans each.
class WoundCleaning : public ToolUse {
public:
    /// With a progress bar the last wound ends the drag; without one the game goes on at the release.
    WoundCleaning(Node& wounds, bool hasProgressBar, GAME_STEP next)
        : ToolUse(kSwabGrip, kSwabHeads), wounds_(wounds), hasProgressBar_(hasProgressBar), next_(next) {}

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;
    NodeList dirty() const;

    Handle<> wounds_;
    bool hasProgressBar_;
    GAME_STEP next_;
};

} // namespace veltrow
