/*
 * Keeps track of the current screen and answers the back key.
 */
#include "app/MainLayer.h"

#include "bridge/promotion/AppView.h"
#include "bridge/promotion/Panels.h"
#include "bridge/promotion/TuiChuView.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "services/ConsentKeys.h"

namespace veltrow {

void MainLayer::addUINode(Owned<Node> view) {
    if (view) {
        // The layer owns the view as its child; the handle only points to it.
        setUINode(&addChild(std::move(view)));
    }
}

void MainLayer::onKeyReleased(Key key) {
    // Before consent the back key does nothing.
    if (key != Key::Back || !store().getBool(kConsentKey)) {
        return;
    }
    if (AppView* panel = stage().scene().find<AppView>(kAppViewName)) {
        panel->closeView();
    } else if (!isAppViewOrExitDialogOpen()) {
        // Reached only when no such panel or dialog is open, so repeated presses do not stack exit
        // dialogs.
        openPanel(create<TuiChuView>());
    }
}

} // namespace veltrow
