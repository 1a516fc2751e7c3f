#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Placing.h"

namespace veltrow {

/// The base of the close-ups: one spot of the mouth, enlarged over its mini-game, with a tray of its own.
class CloseUpView : public ZhiLiaoCaoZuoView {
protected:
    /// Builds the backdrop, the layout and the tray, which stays hidden until it comes in.
    template <class Tray>
    void loadCloseUp(std::string_view file) {
        addGrayLayer();
        loadUI(file, ALIGNTYPE::Centre, SCALETYPE::Fit);
        addTray<Tray>().setVisible(false);
    }

    /// The start states of the layout's nodes.
    void hideNodes(std::initializer_list<std::string_view> paths) const;
    void emptyNodes(std::initializer_list<std::string_view> paths) const;

    /// The first step: zooms in.
    void open(GAME_STEP next);
    /// The last step: applauds, zooms out, moves the mini-game to `back` and removes the close-up.
    void close(GAME_STEP back);
};

struct Search {
    /// Only those that are visible can be found.
    NodeList markers;
    float reach = 0;
    /// Where the rings go, if not on the markers.
    std::optional<Targets> rings = {};
    /// Opens the close-up.
    std::function<void(Node& marker)> onFound;
};

/// The magnifier, which looks for the spot of a close-up.
Placing magnifier(Search search);

/// Hides a marker once the close-up that treats it has covered it.
void hideBehindCloseUp(Node& marker);
/// The usual `onFound`: opens a close-up over the game and hides the marker behind it.
template <class CloseUp>
auto closeUpOnMarker(ZhiLiaoCaoZuoView& game) {
    return [&game](Node& marker) {
        game.add<CloseUp>();
        hideBehindCloseUp(marker);
    };
}

/// The step after a close-up: brings the magnifier back while the group has a visible marker, or ends the
/// game.
void searchOnOrEnd(ZhiLiaoCaoZuoView& view, const Node& markers, GAME_STEP search, GAME_STEP end);

} // namespace veltrow
