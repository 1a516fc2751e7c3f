#pragma once

#include "framework/StepView.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/HandWork.h"

namespace veltrow {

class ZhiLiaoView;

/// The base of every mini-game and close-up. Its `decodeStep` does the view's share of a step and then hands
/// the step to the tray.
class ZhiLiaoCaoZuoView : public StepView {
public:
    ZhiLiaoCaoZuoToolView& tray() const { return *toolView_; }
    /// The treatment screen's mouth and patient. Out of reach in `onRun` and the first step.
    Node& mouth();
    Node& patient();

    void changeStepAfter(float seconds, GAME_STEP next);
    bool hasCloseUp() const;

    /// Slides the whole view in from the right, and out again.
    void addHuaRu();
    void addHuaChu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Loads the layout that lies over the mouth.
    Node& loadScene(std::string_view file);

    template <class Tray>
    Tray& addTray() {
        Tray& added = add<Tray>();
        toolView_ = added;
        return added;
    }

    /// Gives the view's touches to a tool that lies in the scene, for as long as the current step lasts.
    template <class Work>
    void offer(Work work) {
        work_ = std::make_shared<Work>(std::move(work));
        workStep_ = step();
    }

    /// The last step: applauds, and after the delay reports to the treatment screen and removes the view.
    void endGame(int illnessId, float seconds);

private:
    ZhiLiaoView& hub();
    /// Shared, because the work's own handler may bring on the step that replaces it.
    std::shared_ptr<HandWork> currentWork() const { return workStep_ == step() ? work_ : nullptr; }

    Handle<ZhiLiaoCaoZuoToolView> toolView_;
    std::shared_ptr<HandWork> work_;
    GAME_STEP workStep_ = GAME_STEP::NotStarted;
};

} // namespace veltrow
