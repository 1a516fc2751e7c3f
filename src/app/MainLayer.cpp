#include "app/MainLayer.h"

namespace veltrow {

void MainLayer::addUINode(Owned<Node> view) {
    if (view) {
        setUINode(&addChild(std::move(view)));
    }
}

} // namespace veltrow
