#include "app/UiLayer.h"

#include "app/EffectLayer.h"
#include "engine/action/Actions.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr float kPopupSeconds = 0.5f;

void closeWith(Owned<Action> exit, BaseView& popup, UiLayer::Callback then) {
    EffectLayer::getInstance().setIsTouchOff(true);
    SoundManager::getInstance().playEffect("caidantui.mp3");
    popup.ui().run(sequence(std::move(exit), call([&popup, then = std::move(then)] {
                                // Unlocked first, so that a popup opened by the callback can be touched.
                                EffectLayer::getInstance().setIsTouchOff(false);
                                if (then) {
                                    then();
                                }
                                popup.removeFromParent();
                            })));
    if (Node* backdrop = popup.find(BaseView::kGrayLayerName)) {
        backdrop->run(fadeTo(kPopupSeconds, 0));
    }
}

Vec2 oneWindowAbove(const Node& node) {
    return node.position() + Vec2{0, windowSize().height};
}

} // namespace

void UiLayer::popOpen(BaseView& popup) {
    SoundManager::getInstance().playCaiDan();
    Node& layout = popup.ui();
    layout.run(scaleTo(kPopupSeconds, layout.scale().x, Ease::BackOut));
    layout.setScaleX(0);
}

void UiLayer::removeSUINode(BaseView& popup, Callback then) {
    closeWith(scaleTo(kPopupSeconds, {0, popup.ui().scale().y}, Ease::BackIn), popup, std::move(then));
}

void UiLayer::dropIn(BaseView& popup) {
    SoundManager::getInstance().playCaiDan();
    Node& layout = popup.ui();
    layout.run(moveTo(kPopupSeconds, layout.position(), Ease::BackOut));
    layout.setPosition(oneWindowAbove(layout));
}

void UiLayer::removeSUINode_XiaLuo(BaseView& popup, Callback then) {
    closeWith(moveTo(kPopupSeconds, oneWindowAbove(popup.ui()), Ease::BackIn), popup, std::move(then));
}

} // namespace veltrow
