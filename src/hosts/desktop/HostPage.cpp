/*
 * Builds the page from its layout over a gray layer and claims touches and keys.
 */
#include "hosts/desktop/HostPage.h"

#include <limits>

namespace veltrow {

void HostPage::onEnter() {
    // The lowest int is asked before any other priority, even -1002.
    listenForTouches({.priority = std::numeric_limits<int>::min()});
    listenForKeys();
}

void HostPage::onRun() {
    setName("host_page");
    setZ(kZ);
    addGrayLayer();
    setUINode(
        &addChild(ReaderManager::getActionNodeFromStudio(layout_, ALIGNTYPE::Centre, SCALETYPE::Fit, true)));
}

} // namespace veltrow
