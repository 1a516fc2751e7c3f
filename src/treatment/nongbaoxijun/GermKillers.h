#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

/// The germ lamp, which zaps one germ a move until the countdown is over.
class GermLamp : public ToolUse {
public:
    GermLamp();

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    NodeList livingGerms() const;
};

/// The premium steriliser, which sprays every germ wherever it is let go.
class Steriliser : public ToolUse {
public:
    Steriliser() : ToolUse({}, {}) {}

private:
    void onRelease() override { goOn(GAME_STEP::NongBaoSterilize); }
};

/// A beaten germ sinks and fades.
void sinkAway(Node& germ);

} // namespace veltrow
