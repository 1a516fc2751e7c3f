#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

namespace veltrow {

/// A picture in a menu that does something when it is tapped.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem() = default;
    MenuItem(std::string_view picture, Callback onTap) : Sprite(picture), onTap_(std::move(onTap)) {}

    void activate();

private:
    Callback onTap_;
};

/// Takes the touches that begin on one of its visible `MenuItem` children, and activates that item if the
/// finger lifts on it.
class Menu : public Node {
public:
    Menu() { listenForTouches(); }

    /// Disabling also voids a press that is under way.
    void setEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool isEnabled() const { return isTouchEnabled(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { pressed_.reset(); }

private:
    MenuItem* itemAt(Vec2 world) const;

    Handle<MenuItem> pressed_;
};

} // namespace veltrow
