#pragma once

#include "engine/scene/Node.h"
#include "framework/GameStep.h"

namespace veltrow {

/// Gives a view a current step, which `decodeStep` carries out.
template <class View>
class StepMachine : public View {
public:
    GAME_STEP step() const { return step_; }

    /// May be called from `decodeStep`; the new step then runs at once, inside the old one.
    void changeStep(GAME_STEP step) {
        step_ = step;
        decodeStep();
    }

    void describe(NodeFacts& facts) const override { facts.step = static_cast<int>(step_); }

protected:
    virtual void decodeStep() = 0;

private:
    GAME_STEP step_ = GAME_STEP::NotStarted;
};

} // namespace veltrow
