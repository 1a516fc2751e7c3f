/*
 * Pins the sideways layout to the bottom right corner; the base class does the rest.
 */
#include "bridge/YinSiZhengCeHengPingView.h"

namespace veltrow {

void YinSiZhengCeHengPingView::onRun() {
    build("yinsizhengce/yinsizhengce_hengping.csb", ALIGNTYPE::BottomRight);
}

} // namespace veltrow
