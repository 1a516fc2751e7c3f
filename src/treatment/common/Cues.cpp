/*
 * Gives the mini-games short calls for hints, rewards and sounds, in front of the managers that do
 * the work; fadeIn runs its own action. Hints come in two kinds with separate removal: clearHints
 * covers the guide heads, while the hand from hintTap is a click head and needs HeadManager's
 * removeClickHead.
 */
#include "treatment/common/Cues.h"

#include "clinic/BingRenManager.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr float kRingScale = 1.2f;
constexpr float kWorkSoundSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.3f;

} // namespace

void pointAt(const Node& tool) {
    HeadManager::getInstance().addGuideHead(tool, HEADPOSITION::LowerLeft);
}

void hintTap(const Node& node) {
    HeadManager::getInstance().addClickHead(node, HEADPOSITION::Centre, true);
}

void hintRubUpDown(const Node& beside) {
    HeadManager::getInstance().addJianTouXiaGuideHead(beside);
}

void hintRubSideways(const Node& above) {
    HeadManager::getInstance().addJianTouGuideHead(above);
}

void hintPullDown(const Node& node) {
    HeadManager::getInstance().addJianTouDanXiaGuideHead(node);
}

void ring(const Node& target) {
    HeadManager::getInstance().addYuanGuideHead(target, kRingScale);
}

void ring(const NodeList& targets) {
    for (const Node& target : targets) {
        ring(target);
    }
}

void removeRing(const Node& target) {
    HeadManager::getInstance().removeGuideHead(target);
}

void clearHints() {
    HeadManager::getInstance().removeGuideHead();
}

void burst(const Node& node) {
    ParManager::getInstance().addWanChengParticle(node, true);
}

void tick(Node& tool) {
    EffectManager::getInstance().addDuiGou(tool);
}

void cry() {
    BingRenManager::getInstance().playAEffect();
}

void playSound(std::string_view name) {
    SoundManager::getInstance().playEffect(std::string(name));
}

void playWorkSound(std::string_view name) {
    SoundManager::getInstance().playTimeEffect(std::string(name), kWorkSoundSeconds);
}

// Goes on until stopLoop is called with the same name.
void startLoop(std::string_view name) {
    SoundManager::getInstance().playLoopEffect(std::string(name));
}

void stopLoop(std::string_view name) {
    SoundManager::getInstance().stopLoopEffect(std::string(name));
}

Owned<Action> sound(std::string_view name) {
    // The name is copied into the action, which runs later, when the text behind the view may be
    // gone.
    return call([file = std::string(name)] { playSound(file); });
}

void fadeIn(Node& node) {
    node.setVisible(true);
    // Sets the start of the fade, whatever opacity the node had before.
    node.setOpacity(OpacityState::kGone);
    node.run(fadeTo(kFadeInSeconds, OpacityState::kFull));
}

void growIn(Node& node) {
    node.setVisible(true);
    // The node's current scale is the size it grows to, so it must be set before the call;
    // Drilling sets 1 for its crack.
    EffectManager::getInstance().playBySmallToBig(node, node.scale().x, node.scale().y);
}

} // namespace veltrow
