/*
 * Runs the scan as a loop driven by touches and by the ends of animations. A press on the scan
 * button lights one marker and brings in its card; dragging the card onto a marker sends the next
 * illness flying to its slot, and its landing lights the next marker. When no unlit marker is
 * left, the scanner slides away and the treatment button leads to the next screen. No counter
 * keeps the progress: it is read back from the visibility, opacity and scale of the nodes, so
 * changing these for looks also changes the state.
 */
#include "clinic/diagnosis/ZhenDuanSaoMiaoView.h"

#include "app/HeadLayer.h"
#include "app/MainLayer.h"
#include "app/SceneZ.h"
#include "app/ScreenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "clinic/Pictures.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

#include <algorithm>
#include <cstdlib>

namespace veltrow {
namespace {

constexpr const char* kHum = "m_zhenduan/saomiao.mp3";
constexpr float kScannerScale = 0.8f;
constexpr float kSweepBottom = 333;
constexpr float kSweepTop = 870;
constexpr float kSweepSeconds = 1;

/// Where fewer than three slots stand, so that they are centred.
constexpr float kOnlySlotX = 350.6f;
constexpr float kFirstOfTwoX = 243.7f;
constexpr float kSecondOfTwoX = 449.1f;

constexpr float kDropInSeconds = 0.5f;
constexpr float kCardInSeconds = 0.5f;
constexpr float kDraggedCardScale = 0.8f;
constexpr float kHintDelay = 1;
/// A marker that was found has shrunk below this.
constexpr float kLitMarkerScale = 0.5f;

constexpr float kFadeSeconds = 0.3f;
constexpr float kIconDelay = 0.3f;
constexpr float kIconGrowSeconds = 0.2f;
constexpr float kIconFlightSeconds = 1;
// The icon's whole way, 0.3 + 0.2 + 1 = 1.5 seconds, after which the "new" badge may appear.
constexpr float kRevealSeconds = kIconDelay + kIconGrowSeconds + kIconFlightSeconds;
// The cover fades from 1.3 to 1.6 seconds, around the icon's landing at 1.5.
constexpr float kUncoverDelay = 1.3f;

constexpr float kEndDelay = 1.5f;
constexpr float kUndimSeconds = 0.5f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kLoweredSlotScale = 0.8f;
constexpr float kButtonPopSeconds = 0.3f;
constexpr float kTreatButtonPulse = 1.1f;

const std::vector<int>& illnesses() {
    return JiBingManager::getInstance().xuanZeJiBing;
}

/// A slot's tag is its place in the visit's list. 0 for a slot beyond the list.
int illnessIn(const Node& slot) {
    return JiBingManager::getInstance().illnessAt(slot.tag());
}

/// At least one of the nodes must be wanted.
Node& drawAmong(const NodeList& nodes, bool (*isWanted)(const Node&)) {
    // Draws again until a node fits. The list must not be empty either, since its size is the
    // divisor.
    while (true) {
        if (Node& node = nodes[static_cast<std::size_t>(std::rand()) % nodes.size()]; isWanted(node)) {
            return node;
        }
    }
}

// Visible but fully transparent means placed by addTiShi() and still to be lit. Markers without an
// illness are invisible.
bool isUnlit(const Node& marker) {
    return marker.isVisible() && marker.opacity() == OpacityState::kGone;
}

// The opacity doubles as a lock: a button or card at kMarked or kGone does not react until it is
// set back to kFull.
bool isReadyAt(const Node& node, Vec2 point) {
    return node.opacity() == OpacityState::kFull && BaseView::getIsClickNode(node, point);
}

void play(const std::string& sound) {
    SoundManager::getInstance().playEffect("m_zhenduan/" + sound + ".mp3");
}

/// Over the popups, that is. The end of a tutorial hint lowers them again.
void raiseHands() {
    HeadLayer::getInstance().setZ(SceneZ::kHeadRaised);
}

XinShouManager& tutorial() {
    return XinShouManager::getInstance();
}

} // namespace

void ZhenDuanSaoMiaoView::onRun() {
    addGrayLayer();
    loadUI("m_csb/zhenduan_saomiao.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    ui().setScale(ui().scale().x * kScannerScale);
    if (!LanguageManager::getInstance().isChinese()) {
        ui().child<Sprite>("zhiliao").setPicture("m_yingwen/m_zhiliao.png");
        ui().child<Sprite>("saomiao/m_saomiao2_97_0").setPicture("m_yingwen/m_saomiao2.png");
    }
    addTiaoAction();
    addJiBing();
    addTiShi();
    card().setVisible(false);
    ui().child("zhiliao").setVisible(false);
    play("jinru");
    // Also for a child who left an earlier scan while its hint was up.
    if (tutorial().getXinShouIndex() <= XinShouManager::kScanHint) {
        addTutorialHint();
    }
}

void ZhenDuanSaoMiaoView::onEnter() {
    SUIDopView::onEnter();
    raiseHands();
}

// Takes back raiseHands(), so that the hands do not stay above the popups after the scan.
void ZhenDuanSaoMiaoView::onExit() {
    HeadLayer::getInstance().setZ(SceneZ::kHead);
    SUIDopView::onExit();
}

void ZhenDuanSaoMiaoView::addTiaoAction() {
    SoundManager::getInstance().playLoopEffect(kHum);
    Node& bar = ui().child("kuang/tiao");
    // The sweep has no end of its own; addJinKuang() stops it together with the hum.
    bar.run(
        forever(moveTo(kSweepSeconds, {bar.x(), kSweepBottom}), moveTo(kSweepSeconds, {bar.x(), kSweepTop})));
}

void ZhenDuanSaoMiaoView::addJiBing() {
    for (Node& slot : slots()) {
        // A visible icon means a filled slot to addJiBingChuXian(), so all of them have to start
        // hidden.
        slot.child("icon").setVisible(false);
        slot.child("new").setVisible(false);
        EffectManager::getInstance().playShake(slot.child("new"));
        const int illness = illnessIn(slot);
        slot.setVisible(illness != 0);
        if (illness != 0) {
            slot.child<Sprite>("icon").setPicture(illnessPicture(illness));
        }
    }
    const Node& strip = ui().child("icon");
    if (illnesses().size() == 1) {
        strip.childByTag(1).setX(kOnlySlotX);
    } else if (illnesses().size() == 2) {
        strip.childByTag(1).setX(kFirstOfTwoX);
        strip.childByTag(2).setX(kSecondOfTwoX);
    }
}

void ZhenDuanSaoMiaoView::addTiShi() {
    const NodeList all = markers();
    setVisibilityOfAll(all, false);
    // The limit keeps drawAmong() from searching forever: with 3 illnesses and 5 markers, the last
    // draw still has 3 hidden markers to choose from.
    for (std::size_t placed = 0; placed < std::min(illnesses().size(), all.size()); ++placed) {
        Node& marker = drawAmong(all, [](const Node& node) { return !node.isVisible(); });
        marker.setVisible(true);
        // Has to go with the visibility set above, as isUnlit() looks for both.
        marker.setOpacity(OpacityState::kGone);
        EffectManager::getInstance().playScale(marker);
    }
}

void ZhenDuanSaoMiaoView::addTutorialHint() {
    Node& button = ui().child("saomiao");
    // Locked until the popup has dropped in, so that the hint finds the button in its final place.
    button.setOpacity(OpacityState::kMarked);
    button.after(kDropInSeconds, [&button] {
        button.setOpacity(OpacityState::kFull);
        // Set back to this step even if the index was lower, because press() completes the hint
        // only from exactly this value.
        tutorial().setXinShouIndex(XinShouManager::kScanHint);
        tutorial().addStep(button);
    });
}

void ZhenDuanSaoMiaoView::addJinKuang() {
    // Runs after the press on the scan button and after each landing. With two illnesses, the
    // press lights the first marker, the first landing lights the second, and the second landing
    // ends the scan.
    if (const NodeList all = markers(); std::ranges::any_of(all, isUnlit)) {
        Node& marker = drawAmong(all, isUnlit);
        marker.setOpacity(OpacityState::kFull);
        addYiDong(marker);
        return;
    }
    SoundManager::getInstance().stopLoopEffect(kHum);
    Node& bar = ui().child("kuang/tiao");
    // The endless sweep would otherwise go on moving the bar while it fades.
    bar.stopActions();
    bar.run(fadeTo(kFadeSeconds, 0));
    play("wancheng");
    after(kEndDelay, [this] { addEnd(); });
}

void ZhenDuanSaoMiaoView::addYiDong(const Node& marker) {
    // Read before the card is moved, as this is where it has to come to rest. It starts as far
    // below zero as it ends above, so a home of 200 starts at -200.
    const Vec2 home = card().position();
    card().setTag(marker.tag());
    card().setPicture("m_zhenduan/tankuang/m_yidong_" + std::to_string(marker.tag()) + ".png");
    card().setVisible(true);
    // Keeps the card from being picked up until it has arrived.
    card().setOpacity(OpacityState::kMarked);
    card().setY(-home.y);
    card().stopActions();
    card().run(sequence(moveTo(kCardInSeconds, home), call([this] {
                            card().setOpacity(OpacityState::kFull);
                            raiseHands();
                            addYiDongTiShi();
                        })));
}

void ZhenDuanSaoMiaoView::addYiDongTiShi() {
    for (const Node& marker : withOpacity(visibleOnes(markers()), OpacityState::kFull)) {
        // Opacity alone does not tell the lit marker from one already found, so the scale decides.
        if (marker.scale().x > kLitMarkerScale) {
            HeadManager::getInstance().addMoveHead(card(), marker);
            return;
        }
    }
}

bool ZhenDuanSaoMiaoView::onTouchBegan(const Touch& touch) {
    // Without this, onTouchEnded() would press the button of an earlier touch again.
    setClickNode(nullptr);
    if (Node& scan = ui().child("saomiao"); isReadyAt(scan, touch.location)) {
        // Locks the button at once, so that the scan cannot be started twice.
        scan.setOpacity(OpacityState::kMarked);
        setClickNode(&scan);
        return true;
    }
    // Until the tutorial is past the scan hint, only the scan button takes touches.
    if (tutorial().getXinShouIndex() <= XinShouManager::kScanHint) {
        return false;
    }
    if (isReadyAt(card(), touch.location)) {
        pickUpCard(touch);
        return true;
    }
    if (Node& treat = ui().child("zhiliao"); isReadyAt(treat, touch.location)) {
        setClickNode(&treat);
        HeadManager::getInstance().removeClickHead();
        return true;
    }
    // Modal while it scans; afterwards the button bar can be reached again.
    return opacity() == OpacityState::kFull;
}

void ZhenDuanSaoMiaoView::pickUpCard(const Touch& touch) {
    play("tuo");
    setDropNode(&card());
    onDropBegin(touch, "", false, 0, kDraggedCardScale);
    getDropingView()->setAnchor({0.5f, 0.5f});
    // Calls off the hint that follows a miss.
    ui().stopActions();
    HeadManager::getInstance().removeMoveHead();
}

void ZhenDuanSaoMiaoView::onTouchMoved(const Touch& touch) {
    // The copy is hidden once it has found a marker, so the rest of the same drag cannot reveal a
    // second illness.
    if (const Node* copy = getDropingView(); copy && copy->isVisible()) {
        if (Node* marker = firstHit(markers(), touch.location)) {
            onMarkerFound(*marker);
        }
    }
    onDropMove(touch);
}

void ZhenDuanSaoMiaoView::onTouchEnded(const Touch& touch) {
    if (const Node* copy = getDropingView()) {
        if (copy->isVisible()) {
            // A copy still visible has missed. The timer runs on ui() and not on the view, so
            // pickUpCard() can cancel it without stopping the view's own timer for addEnd().
            ui().after(kHintDelay, [this] { addYiDongTiShi(); });
        }
        onDropEnd(touch);
    }
    if (Node* button = getClickNode()) {
        press(*button);
    }
}

void ZhenDuanSaoMiaoView::onMarkerFound(Node& marker) {
    getDropingView()->setVisible(false);
    // Also locks the card until addYiDong() brings it in for the next marker.
    card().setOpacity(OpacityState::kGone);
    EffectManager::getInstance().playByBigToSmall(marker);
    ParManager::getInstance().addWanChengParticle(marker, false);
    play("chenggong");
    addJiBingChuXian(marker);
}

void ZhenDuanSaoMiaoView::addJiBingChuXian(const Node& marker) {
    const NodeList shown = visibleOnes(slots());
    // Slots fill in the strip's order, whichever marker was found, so the second find reveals the
    // second illness.
    const auto empty =
        std::ranges::find_if(shown, [](const Node& slot) { return !slot.child("icon").isVisible(); });
    if (empty == shown.end()) {
        return;
    }
    const Node& slot = *empty;
    slot.child("suo").run(sequence(delay(kUncoverDelay), fadeTo(kFadeSeconds, 0)));

    Node& icon = slot.child("icon");
    // Kept before the icon jumps to the marker, because the flight ends here. The jump goes
    // through world coordinates, since marker and icon have different parents.
    const Vec2 home = icon.position();
    icon.setVisible(true);
    icon.setPosition(icon.worldToParent(marker.worldPosition()));
    ParManager::getInstance().addNodeParticle("moregames/anniu_gen.plist", icon);
    icon.setScale(0);
    // The next marker waits for the landing, so two reveals do not overlap.
    icon.run(sequence(delay(kIconDelay), scaleTo(kIconGrowSeconds, 1), moveTo(kIconFlightSeconds, home),
                      call([this] { addJinKuang(); }), call([&icon] { icon.removeAllChildren(); })));

    JiBingManager& catalogue = JiBingManager::getInstance();
    // The record changes right away, while the badge waits for the icon to land. An illness seen
    // before gets no badge.
    if (const int illness = illnessIn(slot); !catalogue.getJiBing(illness).seen) {
        catalogue.changeJiBingNew(illness);
        slot.child("new").run(sequence(delay(kRevealSeconds), show()));
    }
}

void ZhenDuanSaoMiaoView::addEnd() {
    // Ends the modal hold, as onTouchBegan() claims stray touches only at kFull.
    setOpacity(OpacityState::kMarked);
    child(kGrayLayerName).run(fadeTo(kUndimSeconds, 0));
    card().setOpacity(OpacityState::kGone);

    // The slide takes `flag` down to the screen's bottom edge, measured in the coordinates of
    // ui(): with the edge at -100 and the flag at 300, everything moves by -400.
    const float bottomEdge = ui().fromWorld({0, MainLayer::getInstance().y()}).y;
    const Vec2 slide{0, bottomEdge - ui().child("flag").y()};
    ui().child("kuang").run(moveBy(kSlideSeconds, slide));
    ui().child("icon").run(moveBy(kSlideSeconds, slide));
    for (Node& slot : slots()) {
        slot.run(scaleTo(kSlideSeconds, kLoweredSlotScale));
    }
    Node& button = ui().child("zhiliao");
    // Moved in one step, as the button is still hidden and pops up only after the slide.
    button.setPosition(button.position() + slide);
    addTreatButton();
}

void ZhenDuanSaoMiaoView::addTreatButton() {
    Node& button = ui().child("zhiliao");
    const auto invite = [&button] {
        button.setOpacity(OpacityState::kFull);
        EffectManager::getInstance().playScale(button, kTreatButtonPulse, kTreatButtonPulse);
        raiseHands();
        HeadManager::getInstance().addClickHead(button, HEADPOSITION::Centre, true);
    };
    // Locked until the pop is over and `invite` sets it to kFull, so an early tap cannot change
    // the scene.
    button.setOpacity(OpacityState::kMarked);
    button.setScale(0);
    button.run(sequence(delay(kSlideSeconds), show(), scaleTo(kButtonPopSeconds, 1), call(invite)));
}

void ZhenDuanSaoMiaoView::press(Node& button) {
    play("dianji");
    // The treatment button may still be pulsing, which would work against the scaling below.
    button.stopActions();
    button.run(
        sequence(scaleTo(0.1f, {1.1f, 0.7f}), scaleTo(0.1f, {0.9f, 1.1f}), scaleTo(kButtonPopSeconds, 0)));
    if (button.name() == "zhiliao") {
        ScreenManager::getInstance().changeScene(CURRENTSCENE::ZhiLiao);
        return;
    }
    addJinKuang();
    // A player who is past the hint keeps the index as it is.
    if (tutorial().getXinShouIndex() == XinShouManager::kScanHint) {
        tutorial().setXinShouIndex(XinShouManager::kScanDone);
        tutorial().removeQuan();
    }
}

} // namespace veltrow
