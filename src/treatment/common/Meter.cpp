/*
 * Pops a panel in and out with timed scaling on its node, so a call returns before the panel has
 * its new size.
 */
#include "treatment/common/Meter.h"

#include "engine/action/Actions.h"

namespace veltrow {

void Meter::grow() const {
    node().setVisible(true);
    node().setScale(0);
    node().run(scaleTo(kPopSeconds, 1));
}

void Meter::shrink() const {
    node().run(scaleTo(kPopSeconds, 0));
}

void Meter::shrinkAndHide() const {
    node().run(sequence(scaleTo(kPopSeconds, 0), hide()));
}

} // namespace veltrow
