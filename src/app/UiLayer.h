#pragma once

#include "app/Layer.h"
#include "framework/BaseView.h"

namespace veltrow {

/// The layer of the popups. It gives them all the same entrance and exit.
class UiLayer : public Layer<UiLayer> {
public:
    using Callback = std::function<void()>;

    /// Shows a popup, which grows sideways out of a line.
    template <class T>
    T& addSUINode(Owned<T> popup) {
        T& added = addChild(std::move(popup));
        popOpen(added);
        return added;
    }
    /// Locks all touches while the popup shrinks, then calls `then` and removes the popup.
    void removeSUINode(BaseView& popup, Callback then = {});

    /// The same for a popup that drops in from above and is lifted out again.
    template <class T>
    T& addSUINode_XiaLuo(Owned<T> popup) {
        T& added = addChild(std::move(popup));
        dropIn(added);
        return added;
    }
    void removeSUINode_XiaLuo(BaseView& popup, Callback then = {});

private:
    static void popOpen(BaseView& popup);
    static void dropIn(BaseView& popup);
};

} // namespace veltrow
