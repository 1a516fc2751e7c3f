/*
 * Keeps the coin balance, has each earning or spending saved, and draws the coins that fly between
 * a node and the panel. `addJinBi` builds on `addJinBiHouTai` for the sum and on `addJinBiFei` for
 * the show, while spending does its own subtraction. A flight never touches the balance, which is
 * already final and saved when the first coin of a payment moves.
 */
#include "services/JinBiManager.h"

#include "app/EffectLayer.h"
#include "app/ZhuXinXiView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "services/LocalManager.h"
#include "services/ParManager.h"
#include "services/RandomSeconds.h"
#include "services/Saturating.h"
#include "services/SoundManager.h"

#include <cstdlib>

namespace veltrow {

namespace {

ZhuXinXiView& panel() {
    return stage().scene().child<ZhuXinXiView>(ZhuXinXiView::kName);
}

Vec2 panelCoin() {
    return panel().ui().child("jinbi").worldPosition();
}

// Gives a whole offset from -25 to 24: the remainder runs from 0 to 49 before half the spread is
// taken off.
float scatter() {
    constexpr int kSpread = 50;
    const int offset = std::rand() % kSpread - kSpread / 2;
    return static_cast<float>(offset);
}

void flyCoins(Vec2 from, Vec2 to) {
    constexpr int kCoins = 8;
    constexpr float kCoinScale = 0.7f;
    constexpr float kShortestFlight = 0.5f;
    SoundManager::getInstance().playEffect("jinbifei.mp3");
    for (int i = 0; i < kCoins; ++i) {
        Sprite& coin = EffectLayer::getInstance().add<Sprite>("jb.png");
        coin.setScale(kCoinScale * interfaceFactor());
        coin.setPosition(from + Vec2{scatter(), scatter()});
        ParManager::getInstance().addNodeParticle("particle_jjj.plist", coin).setZ(-1);
        // Each coin draws its own flight time, so the group spreads out on the way, and takes
        // itself off the layer on arrival.
        coin.run(sequence(moveTo(randomSeconds(kShortestFlight, 3), to), removeSelf()));
    }
}

} // namespace

JinBiManager& JinBiManager::getInstance() {
    static JinBiManager instance;
    return instance;
}

void JinBiManager::addJinBi(int coins, const Node* from) {
    addJinBiHouTai(coins);
    panel().addXinXi(true);
    if (from) {
        addJinBiFei(from->worldPosition());
    }
}

void JinBiManager::xiaoFeiJinBi(int coins, const Node* to) {
    // Widened to 64 bits first, since the plain `int` subtraction could overflow before
    // `saturated` sees the result.
    jinBi_ = saturated(std::int64_t{jinBi_} - coins);
    LocalManager::getInstance().writeLocal_JinBi();
    panel().addXinXi(false);
    if (to) {
        flyCoins(panelCoin(), to->worldPosition());
    }
}

void JinBiManager::addJinBiHouTai(int coins) {
    // Must come before the save, because the writer fetches the balance back through `getJinBi`.
    jinBi_ = saturatingAdd(jinBi_, coins);
    LocalManager::getInstance().writeLocal_JinBi();
}

void JinBiManager::addJinBiFei(Vec2 from) {
    flyCoins(from, panelCoin());
}

} // namespace veltrow
