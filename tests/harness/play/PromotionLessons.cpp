#include "bridge/PingFenView.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/CaiNiXiHuanView.h"
#include "bridge/promotion/TuiChuView.h"
#include "harness/play/Autoplayer.h"

// The player wants to play: it closes whatever is offered, and never takes the exit.

namespace veltrow {
namespace {

/// A sliding panel is left alone: its button is not yet, or no longer, where the finger would land.
void closeOnceAtRest(Autoplayer& player, const Node& panel, std::string_view button) {
    if (panel.position() == Vec2{}) {
        player.tapIfThere(findAny(panel, button));
    }
}

const Lesson kMoreApps(+[](Autoplayer& player, AppView& view) { closeOnceAtRest(player, view, "close"); });
const Lesson kExit(+[](Autoplayer& player, TuiChuView& view) { closeOnceAtRest(player, view, "close"); });
const Lesson kSuggestions(+[](Autoplayer& player, CaiNiXiHuanView& view) {
    closeOnceAtRest(player, view, "btn_close");
});
const Lesson kRating(+[](Autoplayer& player, PingFenView& view) {
    if (view.ui().actionCount() == 0) {
        player.tapIfThere(view.ui().find("kuang/quxiao"));
    }
});

} // namespace
} // namespace veltrow
