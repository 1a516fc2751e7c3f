/*
 * Keeps a gauge's value in the x of its marker node, so gauges made separately on one layout share
 * it.
 */
#include "treatment/common/Gauge.h"

#include "engine/scene/Sprite.h"
#include "treatment/ZhiLiaoGongJuManager.h"

#include <algorithm>

namespace veltrow {

Gauge::Gauge(const Node& layout, int toolTag, GaugeMarks marks)
    : Meter(layout.child("jindu")), marks_(marks), isPremium_(toolTag == ZhiLiaoGongJuManager::kPremiumTag) {}

void Gauge::show() const {
    grow();
    showToolsZones();
}

void Gauge::showToolsZones() const {
    if (isPremium_) {
        node().child<Sprite>("bar").setPicture("m_zhenliao/tankuang/s_jindu_1.png");
    }
}

void Gauge::advance(float by) const {
    setValue(std::min(value() + by, marks_.end));
}

// With a done mark of 174, a marker at 87 gives half of full opacity; past the mark it stays full.
float Gauge::doneAsOpacity() const {
    return std::min(value() / doneMark(), 1.0f) * Node::kOpaque;
}

} // namespace veltrow
