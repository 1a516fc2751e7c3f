/*
 * Sets the game up and opens its first screen. onRun prepares the search paths and the saved
 * progress, then fills the one scene with layers, which stay there while screens come and go
 * inside them. After that start chooses between the logo and the consent screen and reports the
 * launch. The GameMain object holds no state and is dropped once onRun returns.
 */
#include "app/GameMain.h"

#include "app/ButtonLayer.h"
#include "app/ButtonNullLayer.h"
#include "app/EffectLayer.h"
#include "app/HeadLayer.h"
#include "app/MainLayer.h"
#include "app/SceneZ.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "app/XinShouLayer.h"
#include "app/ZhuXinXiView.h"
#include "bridge/SDKManager.h"
#include "bridge/ServerAddress.h"
#include "bridge/YinSiView.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "services/ConsentKeys.h"
#include "services/LocalManager.h"
#include "services/SkelvoManager.h"

#include <cstdlib>
#include <ctime>

namespace veltrow {
namespace {

void addLayers(Node& scene) {
    MainLayer::addTo(scene, SceneZ::kMain);
    ButtonLayer::addTo(scene, SceneZ::kButtons);
    // Shares its depth with the button bar, so it has to be added after it to lie above.
    ButtonNullLayer::addTo(scene, SceneZ::kButtons);
    HeadLayer::addTo(scene, SceneZ::kHead);
    UiLayer::addTo(scene, SceneZ::kPopups);
    Node& coinPanel = scene.addChild(create<ZhuXinXiView>(), SceneZ::kCoinPanel);
    // ScreenManager finds the panel by this name and shows or hides it for each screen.
    coinPanel.setName(ZhuXinXiView::kName);
    coinPanel.setVisible(false);
    XinShouLayer::addTo(scene, SceneZ::kTutorial);
    EffectLayer::addTo(scene, SceneZ::kEffects);
}

/// Fills the strip at the bottom in which the host draws its banner.
void addBannerBackdrop(Node& scene) {
    constexpr Vec2 kTopCentre{0.5f, 1};
    const Size strip{windowSize().width, static_cast<float>(SDKManager::getInstance().getBannerHeight())};

    Sprite& label = scene.addChild(create<Sprite>("ad.png"), SceneZ::kBannerBackdrop);
    label.setName(SDKManager::kBannerBackdropName);
    label.setAnchor(kTopCentre);
    // With a window 640 wide and a banner 100 high this is (320, 100): the picture hangs from the
    // middle of the strip's upper edge.
    label.setPosition(strip.at(kTopCentre));
    label.setVisible(false);

    // Depth -1 puts the band behind its parent picture. Their upper edges meet, and the band is
    // stretched over the strip.
    Sprite& band = label.addChild(create<Sprite>("hei.png"), -1);
    band.setAnchor(kTopCentre);
    band.setPosition(label.size().at(kTopCentre));
    band.stretchTo(strip);
}

void addAmbience(Node& scene) {
    Node& particles =
        scene.addChild(create<ParticleSystem>("particle/beijng/particle_tu.plist"), SceneZ::kAmbience);
    particles.setPosition(windowSize().centre());
    particles.setScale(interfaceFactor());
}

// Posts nothing when no server address is set, and does not look at the answer.
void reportStart() {
    if (!serverAddress().empty()) {
        http().post(serverAddress() + "/port/api/setIp?app_id=" + std::to_string(kAppId));
    }
}

} // namespace

void GameMain::start() {
    GameMain().onRun();
    // Without consent the view goes straight into the main layer. This path leaves out changeScene
    // and with it onAllInit, which loadingCallBack calls for the logo.
    if (store().getBool(kConsentKey)) {
        ScreenManager::getInstance().changeScene(CURRENTSCENE::Logo, false);
    } else {
        MainLayer::getInstance().addUINode(create<YinSiView>());
    }
    reportStart();
}

void GameMain::onRun() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Must come before the layers are built, because they ask for pictures by bare names such as
    // "mainbtn_home.png".
    for (const char* folder : {"common", "sound", "particle"}) {
        files().addSearchPath(folder);
    }
    // First, because the coin panel and the button bar show what is saved.
    LocalManager::getInstance().readLocal();

    Node& scene = stage().scene();
    addLayers(scene);
    // Its first use preloads every skeleton.
    SkelvoManager::getInstance();
    addBannerBackdrop(scene);
    addAmbience(scene);
}

} // namespace veltrow
