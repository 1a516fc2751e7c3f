/*
 * Draws a tutorial hint that keeps to a target node. `onRun` loads the layout, hides the speech
 * boxes and fades the backdrop in; `addQuan` then fills and reveals one box, so it needs the
 * layout to be loaded.
 */
#include "services/XinShouQuanView.h"

#include "engine/action/Actions.h"
#include "engine/widget/Label.h"
#include "services/LanguageManager.h"

namespace veltrow {

namespace {

constexpr int kSpeechBoxes = 4;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPopSeconds = 0.25f;

std::string speechBoxName(int box) {
    return "duihua" + std::to_string(box);
}

} // namespace

void XinShouQuanView::onRun() {
    loadUI("m_csb/xinshou.csb", ALIGNTYPE::None, SCALETYPE::Fit);
    for (int box = 1; box <= kSpeechBoxes; ++box) {
        ui().child(speechBoxName(box)).setVisible(false);
    }
    for (Node& backdrop : ui().children("bg")) {
        backdrop.setOpacity(0);
        backdrop.run(fadeTo(kFadeSeconds, kOpaque));
    }
}

void XinShouQuanView::follow(const Node& target) {
    target_ = target;
    // Places the hint at once instead of leaving it elsewhere until the next update.
    update(0);
    setUpdating(true);
}

void XinShouQuanView::update(float) {
    // If the handle yields no target, the hint stays where it last was.
    if (const Node* target = target_.get()) {
        setPosition(worldToParent(target->worldPosition()));
    }
}

void XinShouQuanView::addQuan(const std::string& textId, int box, bool showBackdrop, bool showNext) {
    for (Node& backdrop : ui().children("bg")) {
        backdrop.setVisible(showBackdrop);
    }
    if (box == 0) {
        return;
    }
    Node& speech = ui().child(speechBoxName(box));
    speech.child("next").setVisible(showNext);
    speech.child<Label>("info").setText(LanguageManager::getInstance().getInfo(textId));
    speech.setScale(0);
    speech.setVisible(true);
    // The box waits at scale 0 for the 0.25 seconds of the backdrop's fade, then pops up in
    // another 0.25.
    speech.run(sequence(delay(kFadeSeconds), scaleTo(kPopSeconds, 1, Ease::BackOut)));
}

} // namespace veltrow
