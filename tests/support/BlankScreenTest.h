#pragma once

#include "app/ButtonLayer.h"
#include "app/MainLayer.h"
#include "app/ScreenManager.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseView.h"
#include "support/GameTest.h"

namespace veltrow {

/// The running game with all its layers but no screen, for trying views on their own.
class BlankScreenTest : public GameTest {
protected:
    /// Call it once the options are set.
    void begin() {
        options.silentHost = true;
        game();
        screens().changeScene(CURRENTSCENE::None, false);
        game().wait(1);
        events.clear();
    }

    static ScreenManager& screens() { return ScreenManager::getInstance(); }

    template <class View>
    static View& showView() {
        return MainLayer::getInstance().add<View>();
    }

    static Node& barButton(std::string_view name) { return *findAny(ButtonLayer::getInstance(), name); }
    /// How far the button bar has slid from its place.
    static float barSlide() { return barButton("next").parent()->x(); }
};

/// A square of side 100 around a point.
inline Node& addSquare(Node& parent, std::string_view name, Vec2 centre, int tag = 0) {
    Node& square = parent.add<Node>();
    square.setName(name);
    square.setTag(tag);
    square.setSize({100, 100});
    square.setAnchor({0.5f, 0.5f});
    square.setPosition(centre);
    return square;
}

/// A view of that kind that claims every touch and counts them.
template <class View = BaseView>
class TouchCounter : public View {
public:
    int touches = 0;

    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }

protected:
    void onRun() override { this->setUINode(&this->template add<Node>()); }
};

} // namespace veltrow
