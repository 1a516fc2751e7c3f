#pragma once

#include "engine/Geometry.h"

#include <string>

namespace veltrow {

class Node;
class ProgressBar;
class Sprite;

/// The stock animations. `sx` and `sy` are the node's resting scale; distances are in its parent's units.
class EffectManager {
public:
    static EffectManager& getInstance();

    // These stop the node's actions first.

    /// The squash that answers a tap.
    void playToFlatToInit(Node& node, float sx = 1, float sy = 1);
    /// Grows from nothing in 0.5 s.
    void playBySmallToBig(Node& node, float sx = 1, float sy = 1);
    /// Shrinks to nothing in 0.3 s.
    void playByBigToSmall(Node& node, float sx = 1, float sy = 1);
    /// Pops up, and away, with a little overshoot.
    void addToBigUI(Node& node);
    void removeToBigUI(Node& node);

    // These run for ever, beside the node's other actions.

    /// Wobbles.
    void playShake(Node& node);
    /// Pulses.
    void playScale(Node& node, float sx = 1, float sy = 1);
    /// Blinks between opacity 180 and 254.
    void playFade(Node& node);
    /// Blinks an eyelid.
    void addZhaYan(Node& node);
    /// Spins.
    void addXuanZhuan(Node& node, float halfTurnSeconds = 1.5f);
    /// Breathes.
    void addHuXi(Node& node, float sx = 1, float sy = 1);
    /// Puts a turning ring of light behind the node.
    void addQuan(Node& node);

    /// Jumps on the spot; for ever when `times` is 0.
    void playJump(Node& node, int times);
    /// Drops in from `dy` above.
    void addDiaoLuo(Node& node, float dy);
    /// Slides in from the nearer side.
    void addToolEffect(Node& node, bool wobble);
    /// Slides out by the nearer side, then hides.
    void removeToolEffect(Node& node);
    /// Swells, then spins back to its size.
    void addPinTu(Node& node);
    /// Stands a tick named "duigou" on the node's bottom edge.
    Sprite& addDuiGou(Node& node, float scale = 1);
    /// Moves a progress bar to that percent in ten steps.
    void playLoading(ProgressBar& bar, float percent);

    // These play on the effect layer and remove themselves.

    /// The camera's flash.
    void addPrintScreen();
    /// Fades to black and back.
    void addZhuanChang();
    /// A text that floats up and fades.
    void addLabel(const std::string& text, Vec2 position);
    /// A bubble bursts over the node.
    void addPaoPaoPo(const Node& node);
};

} // namespace veltrow
