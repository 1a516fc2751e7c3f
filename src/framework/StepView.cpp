/*
 * Hands the node on with the default resting rotation, 0.
 */
#include "framework/StepView.h"

#include "framework/StepToolView.h"

namespace veltrow {

void StepView::addClickNOAction(Node& node) {
    StepToolView::addClickNOAction(node);
}

} // namespace veltrow
