#pragma once

#include "app/UiLayer.h"
#include "support/GameTest.h"

namespace veltrow {

/// The game on its logo screen, which a silent host never ends: a quiet place to open a view by hand.
class DormantTest : public GameTest {
protected:
    DormantTest() {
        options.saved = {{"yinsi_agree", true}};
        options.silentHost = true;
    }

    /// Adds a view above the screen, as it is.
    template <class View>
    View& open() {
        game().step();
        return UiLayer::getInstance().add<View>();
    }

    /// Adds a popup and waits for the end of its entrance.
    template <class View>
    View& popUp() {
        game().step();
        View& view = UiLayer::getInstance().addSUINode(create<View>());
        game().wait(0.6);
        return view;
    }

    static std::string pictureOf(const Node& node) { return factsOf(node).picture.value_or(""); }
};

} // namespace veltrow
