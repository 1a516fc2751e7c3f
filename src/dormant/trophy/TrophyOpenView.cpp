/*
 * Shows the newest trophy over a gray layer with sounds, particles and turning rays, and removes
 * itself after four seconds. The layout's trophy nodes are matched by tag against the id held by
 * TrophyManager.
 */
#include "dormant/trophy/TrophyOpenView.h"

#include "dormant/trophy/TrophyManager.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kRays = "guang";

constexpr float kShowSeconds = 4;
constexpr float kRaysHalfTurnSeconds = 1;
constexpr float kPulseLarge = 1.2f;
constexpr float kPulseSmall = 0.8f;

Owned<Action> popTo(float scale) {
    constexpr float kPopSeconds = 0.5f;
    return scaleTo(kPopSeconds, scale, Ease::BackOut);
}

} // namespace

void TrophyOpenView::onRun() {
    addGrayLayer();
    loadUI("6_open.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    onJiangBei();
    // Cleared only after onJiangBei has read it. Any earlier, the id would be 0, which is no
    // trophy's id, and nothing would be presented.
    TrophyManager::getInstance().setNewOpenTrophy(0);

    Node& rays = ui().child(kRays);
    // The rays turn unseen until the callback in `present` shows them.
    rays.setVisible(false);
    EffectManager::getInstance().addXuanZhuan(rays, kRaysHalfTurnSeconds);
    SoundManager::getInstance().playEffect("hecai.mp3");
    run(sequence(delay(kShowSeconds), removeSelf()));
}

void TrophyOpenView::onJiangBei() {
    for (Node& trophy : ui().children("jiangbei")) {
        trophy.setVisible(trophy.tag() == TrophyManager::getInstance().getNewOpenTrophy());
        if (trophy.isVisible()) {
            present(trophy);
        }
    }
}

void TrophyOpenView::present(Node& trophy) {
    SoundManager::getInstance().playEffect("lingling.mp3");
    ui().add<ParticleSystem>("particle/wancheng/particle_xingxing.plist").setPosition(trophy.position());
    trophy.setScale(0);
    // The pulse waits for the pop to finish because both drive the scale. It then swings between
    // 1.2 and 0.8, half a second each way, until the view goes.
    trophy.run(sequence(popTo(1), call([this, &trophy] {
                            ui().child(kRays).setVisible(true);
                            trophy.run(forever(popTo(kPulseLarge), popTo(kPulseSmall)));
                        })));
}

} // namespace veltrow
