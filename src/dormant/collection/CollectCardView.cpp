/*
 * Shows a won card in front of turning rays and then sends it to the home button. One sequence,
 * started when the view runs, times it all: four seconds of showing, one of flight, then removal.
 * The card's picture and its particle trail come separately through `addCollectCard`, and the two
 * fly side by side as separate nodes.
 */
#include "dormant/collection/CollectCardView.h"

#include "app/ButtonLayer.h"
#include "dormant/collection/CollectionManager.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr const char* kFlightSound = "lizilingling.mp3";
constexpr std::string_view kTrail = "particle";

constexpr float kShowSeconds = 4;
constexpr float kRaysHalfTurnSeconds = 1;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseLarge = 1.1f;
constexpr float kPulseSmall = 0.9f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightHalfTurnSeconds = 0.25f;
constexpr float kArrivalScale = 0.1f;

void flyTo(Node& node, Vec2 place) {
    node.run(together(moveTo(kFlightSeconds, place), scaleTo(kFlightSeconds, kArrivalScale)));
}

} // namespace

void CollectCardView::onRun() {
    addGrayLayer();
    loadUI("collect/collect.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    SoundManager::getInstance().playEffect("hecai.mp3");
    EffectManager::getInstance().addXuanZhuan(ui().child("guang"), kRaysHalfTurnSeconds);
    // The second delay equals the flight time, so the view goes just as the card arrives.
    run(sequence(delay(kShowSeconds), call([this] { flyHome(); }), delay(kFlightSeconds), removeSelf()));
}

void CollectCardView::addCollectCard(int id) {
    Node& core = ui().child("core");
    core.removeAllChildren();
    core.add<Sprite>(CollectionManager::pictureOf(id));
    // The scale is read once, while the actions are built. The pulse therefore swings between 1.1
    // and 0.9 of the starting size and does not drift.
    core.run(forever(scaleTo(kPulseSeconds, core.scale() * kPulseLarge),
                     scaleTo(kPulseSeconds, core.scale() * kPulseSmall)));

    Node& trail = ui().add<ParticleSystem>("collect/gensui.plist");
    trail.setName(kTrail);
    trail.setPosition(core.position());
}

void CollectCardView::flyHome() {
    ui().child("guang").setVisible(false);
    SoundManager::getInstance().playLoopEffect(kFlightSound);
    isFlying_ = true;

    Node& core = ui().child("core");
    // The button belongs to another layer, so its place is converted from world coordinates into
    // those in which the card moves.
    const Vec2 home = core.worldToParent(ButtonLayer::getInstance().homeButton().worldPosition());
    // The endless pulse has to stop, or it would work against the shrinking in `flyTo`.
    core.stopActions();
    EffectManager::getInstance().addXuanZhuan(core, kFlightHalfTurnSeconds);
    flyTo(core, home);
    // There is no trail if `addCollectCard` was not called.
    if (Node* trail = ui().find(kTrail)) {
        flyTo(*trail, home);
    }
}

// Here, so that the sound also ends when a scene change cuts the flight short.
void CollectCardView::onExit() {
    // Before the flight the loop has not been started, so there is nothing to stop.
    if (isFlying_) {
        SoundManager::getInstance().stopLoopEffect(kFlightSound);
    }
}

} // namespace veltrow
