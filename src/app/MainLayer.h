#pragma once

#include "app/Layer.h"
#include "engine/scene/Handle.h"

namespace veltrow {

/// The layer that holds the current screen.
class MainLayer : public Layer<MainLayer> {
public:
    /// Adds the view and remembers it as the current screen. Does nothing for null.
    void addUINode(Owned<Node> view);
    Node* getUINode() const { return uiNode_.get(); }
    void setUINode(Node* view) { uiNode_ = view; }

    /// The back key closes the more-apps panel, or else opens the exit dialog.
    void onKeyReleased(Key key) override;

protected:
    void onEnter() override { listenForKeys(); }

private:
    Handle<> uiNode_;
};

} // namespace veltrow
