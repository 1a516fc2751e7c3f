/*
 * Remembers the item under a new touch and activates it if the finger lifts on it while menu and
 * item still allow it.
 */
#include "engine/widget/Menu.h"

#include <utility>

namespace veltrow {

void MenuItem::activate() {
    if (onTap_) {
        onTap_(*this);
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    pressed_ = itemAt(touch.location);
    return static_cast<bool>(pressed_);
}

void Menu::onTouchEnded(const Touch& touch) {
    // The press is cleared before the callback runs, so no stale press is left whatever the
    // callback does.
    MenuItem* item = std::exchange(pressed_, nullptr).get();
    if (item && isEnabled() && item->isShown() && item->hits(touch.location)) {
        item->activate();
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    MenuItem* topmost = nullptr;
    for (Node& each : children()) {
        auto* item = dynamic_cast<MenuItem*>(&each);
        // Later children replace earlier ones, so the last match wins.
        if (item && item->isShown() && item->hits(world)) {
            topmost = item;
        }
    }
    return topmost;
}

} // namespace veltrow
