/*
 * Lays a background over the whole window and a fitted panel on top, then lets a repeated action
 * count the panel's bar from 0 to 100.
 */
#include "app/LoadingNativeView.h"

#include "engine/action/Actions.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "framework/ReaderManager.h"

namespace veltrow {
namespace {

constexpr float kSecondsPerPercent = 0.04f;
// 100 steps of 0.04 s make the four seconds.
constexpr int kPercentSteps = 100;

void showPercent(Node& panel, float percent) {
    panel.child<ProgressBar>("bar").setPercent(percent);
    panel.child<Label>("jindu").setText(std::to_string(std::lround(percent)) + "%");
}

} // namespace

void LoadingNativeView::onEnter() {
    // The base class's onEnter is not called, so its pictures do not appear and listening has to
    // be started here.
    listenForTouches();
    addChild(ReaderManager::getNodeFromStudio("yuansheng_loading/loading_bj.csb", ALIGNTYPE::Centre,
                                              SCALETYPE::Cover, kPanelDesignSize));
    Node& panel = addChild(ReaderManager::getNodeFromStudio(
        "yuansheng_loading/loading.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize));
    showPercent(panel, 0);
    // The bar itself keeps the count. The panel may be captured by reference because the action
    // runs on that same panel.
    const auto advance = [&panel] { showPercent(panel, panel.child<ProgressBar>("bar").percent() + 1); };
    panel.run(repeat(kPercentSteps, sequence(delay(kSecondsPerPercent), call(advance))));
}

} // namespace veltrow
