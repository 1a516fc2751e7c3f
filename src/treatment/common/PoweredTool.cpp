/*
 * Runs a switchable tool whose state is kept in the scene: the tool's opacity tells whether it is
 * on, and the marker's x how far the work has come. The swing is an action on the tool, and
 * carryOn books the next bit of work on the marker, so switchOff ends both by stopping the actions
 * of the two nodes.
 */
#include "treatment/common/PoweredTool.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/HeadManager.h"
#include "treatment/common/Cues.h"

namespace veltrow {
namespace {

constexpr float kGaugePerTick = 2;
constexpr float kTickSeconds = 0.05f;
constexpr float kSecondsPerDegree = 0.02f;

} // namespace

Sprite& PoweredTool::sprite() const {
    return tool_->as<Sprite>();
}

bool PoweredTool::isOn() const {
    return tool_->opacity() != OpacityState::kFull;
}

void PoweredTool::click() {
    playSound("m_zhenliao/kaiguan.mp3");
    HeadManager::getInstance().removeClickHead();
}

void PoweredTool::switchOn(bool& isSwingingUp) const {
    Sprite& tool = sprite();
    startLoop(model_.hum);
    tool.setOpacity(OpacityState::kMarked);
    tool.setPicture(model_.onPicture);
    // The model is copied because the action can outlive this object; the direction is a
    // reference, so it carries over between swing steps.
    const auto swing = [&tool, &isSwingingUp, model = model_] {
        tool.setRotation(tool.rotation() + (isSwingingUp ? 1.0f : -1.0f));
        // With limits 0 and 10 it climbs until it reads 10, then falls until it reads 0 and turns
        // again.
        isSwingingUp = isSwingingUp ? tool.rotation() < model.swingTo : tool.rotation() <= model.swingFrom;
    };
    tool.run(forever(delay(kSecondsPerDegree), call(swing)));
}

void PoweredTool::switchOff() const {
    stopLoop(model_.hum);
    HeadManager::getInstance().removeClickHead();
    sprite().stopActions();
    sprite().setOpacity(OpacityState::kFull);
    sprite().setPicture(model_.offPicture);
    gauge_.marker().stopActions();
}

// From a start at 5.4, the done mark of 174 is passed at the 85th call, at 175.4.
float PoweredTool::work() const {
    gauge_.setValue(gauge_.value() + kGaugePerTick);
    if (gauge_.isDone() && !HeadManager::getInstance().getClickHead()) {
        hintTap(*tool_);
    }
    return OpacityState::kFull - gauge_.doneAsOpacity();
}

void PoweredTool::carryOn(std::function<void()> again, const std::function<void()>& atEnd) const {
    if (gauge_.isAtEnd()) {
        atEnd();
    } else {
        gauge_.marker().after(kTickSeconds, std::move(again));
    }
}

bool PoweredTool::crack(const Node& cracks) const {
    const NodeList appearing = gauge_.isOverdone() ? hiddenOnes(cracks.children()) : NodeList{};
    for (Node& each : appearing) {
        growIn(each);
    }
    return !appearing.empty();
}

} // namespace veltrow
