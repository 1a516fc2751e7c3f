/*
 * Connects a mini-game or close-up with the treatment screen above it, passes on its touches and
 * closes it at the end. The screen is found by climbing the parents, so the view must hang below
 * it before `mouth` or `patient` is used. Touches reach only the work that was offered during the
 * current step.
 */
#include "treatment/ZhiLiaoCaoZuoView.h"

#include "engine/action/Actions.h"
#include "framework/StepEndView.h"
#include "treatment/ZhiLiaoView.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kSlideSeconds = 0.5f;

} // namespace

ZhiLiaoView& ZhiLiaoCaoZuoView::hub() {
    Node* above = this;
    // A close-up is a child of another such view, so the screen can be several levels up.
    while (above->parent() && !dynamic_cast<ZhiLiaoView*>(above)) {
        above = above->parent();
    }
    return above->as<ZhiLiaoView>();
}

Node& ZhiLiaoCaoZuoView::mouth() {
    return *hub().yaChiNode;
}

Node& ZhiLiaoCaoZuoView::patient() {
    return *hub().bingRenNode;
}

void ZhiLiaoCaoZuoView::changeStepAfter(float seconds, GAME_STEP next) {
    after(seconds, [this, next] { changeStep(next); });
}

bool ZhiLiaoCaoZuoView::hasCloseUp() const {
    return std::ranges::any_of(children(),
                               [](Node& each) { return dynamic_cast<ZhiLiaoCaoZuoView*>(&each); });
}

void ZhiLiaoCaoZuoView::addHuaRu() {
    setX(kDesignSize.width);
    run(moveTo(kSlideSeconds, {0, 0}));
}

void ZhiLiaoCaoZuoView::addHuaChu() {
    run(sequence(moveTo(kSlideSeconds, {kDesignSize.width, 0}), hide()));
}

bool ZhiLiaoCaoZuoView::onTouchBegan(const Touch& touch) {
    const auto work = currentWork();
    return work && work->grab(touch);
}

void ZhiLiaoCaoZuoView::onTouchMoved(const Touch& touch) {
    // Looked up again on every event: a drag that outlives its step gets neither further moves nor
    // a release.
    if (const auto work = currentWork()) {
        work->move(touch);
    }
}

void ZhiLiaoCaoZuoView::onTouchEnded(const Touch&) {
    if (const auto work = currentWork()) {
        work->release();
    }
}

Node& ZhiLiaoCaoZuoView::loadScene(std::string_view file) {
    return loadUI(file, ALIGNTYPE::BottomCentre, SCALETYPE::Fit);
}

void ZhiLiaoCaoZuoView::endGame(int illnessId, float seconds) {
    add<StepEndView>();
    after(seconds, [this, illnessId] {
        // The report goes first, because `hub` climbs the parent chain that the removal cuts.
        hub().addCaoZuoEnd(illnessId);
        removeFromParent();
    });
}

} // namespace veltrow
