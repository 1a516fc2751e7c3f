#include "bridge/promotion/MoreGamesBtnView.h"

namespace veltrow {
namespace {

constexpr float kButtonScale = 0.52f;
/// Its layout is fitted as a shorter design than the bar's other buttons are.
constexpr float kDesignCorrection =
    1 + (kDesignSize.height - kPanelDesignSize.height) / kDesignSize.width / 2;

} // namespace

void MoreGamesBtnView::onRun() {
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGNTYPE::None,
                                                               SCALETYPE::Fit, true, kPanelDesignSize)));
    button().setScale(kButtonScale);
    setScale(scale() * kDesignCorrection);
    addAction();
}

} // namespace veltrow
