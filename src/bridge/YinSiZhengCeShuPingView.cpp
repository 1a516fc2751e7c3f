/*
 * Pins the upright layout to the bottom centre; the base class does the rest.
 */
#include "bridge/YinSiZhengCeShuPingView.h"

namespace veltrow {

void YinSiZhengCeShuPingView::onRun() {
    build("yinsizhengce/yinsizhengce_shuping.csb", ALIGNTYPE::BottomCentre);
}

} // namespace veltrow
