#pragma once

#include "app/MainLayer.h"
#include "support/GameTest.h"

namespace veltrow {

/// The game at rest on its logo screen, under a host that answers nothing unless the test tells it to.
class ServiceTest : public GameTest {
protected:
    /// Long enough for a popup to open or close.
    static constexpr double kPopupSeconds = 0.7;

    ServiceTest() {
        options.saved["yinsi_agree"] = true;
        options.silentHost = true;
    }

    /// A node on the screen's layer: 100 x 50 at scale 2, with its lower left at (10, 20).
    Node& addTarget(int tag = Node::kNoTag) {
        game();
        Node& target = MainLayer::getInstance().add<Node>();
        target.setSize({100, 50});
        target.setScale(2);
        target.setPosition({10, 20});
        target.setTag(tag);
        return target;
    }

    /// Taps a button and lets the popups settle.
    void press(std::string_view path) {
        finger().tap(game().node(path));
        game().wait(kPopupSeconds);
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

} // namespace veltrow
