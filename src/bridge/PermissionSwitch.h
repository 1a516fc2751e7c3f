#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// Sets the permission switch among a page's children. Each half is named after what a touch on it does, so
/// "btn_disagree" shows while the permission request is wanted.
inline void showPermissionSwitch(const Node& page, bool wanted) {
    page.child("btn_agree").setVisible(!wanted);
    page.child("btn_disagree").setVisible(wanted);
}

} // namespace veltrow
