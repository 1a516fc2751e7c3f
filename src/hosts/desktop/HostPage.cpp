#include "hosts/desktop/HostPage.h"

namespace veltrow {

void HostPage::onRun() {
    setName("host_page");
    setZ(kZ);
    addGrayLayer();
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio(layout_, ALIGNTYPE::Centre, SCALETYPE::Fit, true)));
}

} // namespace veltrow
