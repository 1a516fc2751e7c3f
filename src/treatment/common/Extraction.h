#pragma once

#include "treatment/common/HandWork.h"
#include "treatment/common/Placing.h"

namespace veltrow {

class ZhiLiaoCaoZuoView;

// Replacing a close-up's tooth: the forceps are placed and rocked, the tooth comes out and a new one goes in.

/// The placed forceps, which rock by one degree with each move of the finger, wherever it is.
class ForcepsRocking : public HandWork {
public:
    ForcepsRocking(const Node& layout, std::function<void()> onRocked, std::function<void()> onLetGo)
        : forceps_(layout.child("qianzi")), onRocked_(std::move(onRocked)), onLetGo_(std::move(onLetGo)) {}

    static void creak();

    bool grab(const Touch& touch) override;
    void move(const Touch& touch) override;
    void release() override { onLetGo_(); }

private:
    Handle<> forceps_;
    std::function<void()> onRocked_;
    std::function<void()> onLetGo_;
};

/// Starts the rocking that fills the progress bar in 100 moves. `hint` shows how, now and after each release.
ForcepsRocking rockUntilLoose(ZhiLiaoCaoZuoView& view, const std::function<void()>& hint, GAME_STEP next);

/// Brings the forceps from the tray to the tooth.
Placing::Plan forcepsOnTooth(Node& layout, const NodeList& targets, GAME_STEP next);
/// Puts the tray's forceps back, ticked.
void returnForceps(const ZhiLiaoCaoZuoToolView& tray);

/// The forceps and the tooth rise and fade.
void liftOut(const Node& layout, Node& tooth);
/// The same for the layout's "yachi", which then stays behind as the empty gap.
void pullTooth(ZhiLiaoCaoZuoView& view, GAME_STEP next);

/// Brings a new tooth from the tray to the layout's "yachi".
Placing placeNewTooth(Node& layout, GAME_STEP next, Grip grip = {});

} // namespace veltrow
