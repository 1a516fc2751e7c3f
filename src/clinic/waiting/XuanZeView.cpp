/*
 * Runs the waiting room as a chain of timed steps: a cured patient waves and leaves, a newly
 * earned medal is presented, then the next patient is drawn and walks in. Each step starts the
 * next from a delay or the end of an action, and the medal box calls back when it is done. The
 * opacity of a figure or medal serves as state: a patient can be tapped only at full opacity, and
 * a fully transparent medal is waiting for delivery. The tutorial index limits what may be tapped.
 * Tapping the patient leads to the diagnosis scene.
 */
#include "clinic/waiting/XuanZeView.h"

#include "app/ButtonLayer.h"
#include "app/DataManager.h"
#include "app/EffectLayer.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "clinic/Pictures.h"
#include "clinic/albums/ChengJiuView.h"
#include "clinic/waiting/VisitDraw.h"
#include "clinic/waiting/XuanZeBtnView.h"
#include "clinic/waiting/XuanZeJiangBeiView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr std::string_view kPanelName = "xuanze_btn";
constexpr std::string_view kWaitingPatient = "renwu/ren_animate";
constexpr const char* kFootsteps = "m_xuanzebingren/zolu.mp3";

constexpr float kFloorY = -240;
constexpr float kEntranceX = -1020;
constexpr float kExitX = 680;
constexpr float kBubbleRestY = 101;
constexpr float kBubbleBob = 10;
constexpr float kBubbleSinkSeconds = 1;
constexpr float kWallScale = 0.7f;

constexpr float kEmptyRoomSeconds = 1.5f;
constexpr float kGoodbyeSeconds = 2;
constexpr float kExitSeconds = 0.5f;
constexpr float kWalkSeconds = 1.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSignSeconds = 2;
constexpr float kAlbumHintDelay = 2;
constexpr float kBellSeconds = 0.5f;

// The selection changes with drawPatient. Until that runs, this is still the patient who was just
// treated.
int patientId() {
    return BingRenManager::getInstance().getXuanZeBingRen();
}

XinShouManager& tutorial() {
    return XinShouManager::getInstance();
}

Sprite& medalIn(const Node& slot) {
    return slot.childAt(0).as<Sprite>();
}

Node& highlightIn(const Node& slot) {
    return slot.childAt(1);
}

/// Where a leaving patient keeps the things to wear.
struct Wardrobe {
    /// The back of the hats; empty for a patient without one.
    std::string_view back;
    /// The front of the hats, and the glasses, are under this path.
    std::string front;
};

// The paths follow how each figure is built. The first front hat is at "toufa/maoziqian1" for the
// dog, at "maoziqian1" directly under the rabbit, and at "toufa2/maoziqian1" for the default.
Wardrobe wardrobeOf(int patient) {
    switch (patient) {
    case BingRenId::kModel:
    case BingRenId::kDog:
    case BingRenId::kCow:
        return {"", "toufa/"};
    case BingRenId::kRabbit:
        return {"", ""};
    default:
        return {"toufa1/maozihou", "toufa2/"};
    }
}

} // namespace

void XuanZeView::onRun() {
    loadUIBg("m_csb/xuanze_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    loadUI("m_csb/xuanze.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Fit);
    ReaderManager::preload(ChengJiuView::kLayout);
    if (!LanguageManager::getInstance().isChinese()) {
        ui().child<Sprite>("new").setPicture("m_yingwen/xinbingren.png");
    }
    ui().child("new").setVisible(false);
    bubble().setVisible(false);
    // Added before any step can run, because openForNextPatient and the album hint look the panel
    // up by this name.
    add<XuanZeBtnView>().setName(kPanelName);
    addInitAction();
    // The wall comes before the farewell, whose end asks jiangBeiNode_ whether there is a medal to
    // present.
    addChengJiu();
    addBingRenZhiLiaoEnd();
    resumeTutorial();
}

void XuanZeView::onEnter() {
    BaseView::onEnter();
    // Stays in force during the farewell and the medal; openForNextPatient takes it back.
    clearEvent(true);
}

void XuanZeView::addInitAction() {
    // One cycle takes 2 s at an even speed: from 101 up to 111 in 0.5 s, down to 91 in 1 s, back
    // to 101 in 0.5 s. The bubble's parent is moved, so stopping the bubble's own actions in
    // raiseBubble leaves the bobbing alone.
    ui().child("renwu_p").run(forever(moveTo(kBubbleSinkSeconds / 2, {0, kBubbleRestY + kBubbleBob}),
                                      moveTo(kBubbleSinkSeconds, {0, kBubbleRestY - kBubbleBob}),
                                      moveTo(kBubbleSinkSeconds / 2, {0, kBubbleRestY})));
}

// Holds back the ButtonLayer while a tutorial step waits for a tap in this room. onPatientTapped
// releases it after the first step, XuanZeBtnView::openPatients after the album hint. The index is
// settled here before the next patient arrives, since addBingRen reads it only after a delay.
void XuanZeView::resumeTutorial() {
    const int index = tutorial().getXinShouIndex();
    // The album hint needs this patient to be open; otherwise the index stays at kScanDone.
    const bool hasChoice = BingRenManager::getInstance().getBingRen(BingRenId::kModel).open;
    if (index == XinShouManager::kNotBegun) {
        ButtonLayer::getInstance().clearEvent(true);
    } else if (index == XinShouManager::kScanDone && hasChoice) {
        tutorial().setXinShouIndex(XinShouManager::kAlbumHint);
        ButtonLayer::getInstance().clearEvent(true);
    }
}

// Slots carry no id of their own: the first child is medal 1, the second medal 2, and so on, so
// the order of the children matters. An incomplete medal is invisible, while the one to present
// stays visible at zero opacity and keeps its place for the box to aim at.
void XuanZeView::addChengJiu() {
    ChengJiuManager& medals = ChengJiuManager::getInstance();
    jiangBeiNode_.reset();
    int id = 0;
    for (const Node& slot : wall().children()) {
        Sprite& medal = medalIn(slot);
        medal.setPicture(medalPicture(++id));
        medal.setVisible(medals.getChengJiu(id).isComplete());
        highlightIn(slot).setVisible(false);
        // Just the first new medal gets a box. If 2 and 5 are both new and complete, 2 is
        // delivered, 5 is simply there, and the list of news is emptied for both.
        if (!jiangBeiNode_ && medal.isVisible() && std::ranges::count(medals.chengJiuNew, id) > 0) {
            jiangBeiNode_ = medal;
        }
    }
    if (jiangBeiNode_) {
        jiangBeiNode_->setOpacity(OpacityState::kGone);
        medals.clearChengJiuNew();
    }
}

void XuanZeView::addChengJiuJiangBei() {
    if (!jiangBeiNode_) {
        openForNextPatient();
        return;
    }
    isPresentingMedal_ = true;
    clearEvent(true);
    // The box takes over from here, and the chain goes on when it calls addChengJiuJiangBeiEnd.
    add<XuanZeJiangBeiView>().addJiangBei(*jiangBeiNode_);
}

void XuanZeView::addChengJiuJiangBeiEnd() {
    for (const Node& slot : wall().children()) {
        // Looks at every slot instead of jiangBeiNode_, because addBingRenXuanZe may have refilled
        // the wall while the box was up and left a second medal transparent.
        if (medalIn(slot).opacity() == OpacityState::kGone) {
            medalIn(slot).setOpacity(OpacityState::kFull);
            Node& highlight = highlightIn(slot);
            highlight.stopActions();
            highlight.setVisible(true);
            EffectManager::getInstance().playShake(highlight);
        }
    }
    isPresentingMedal_ = false;
    openForNextPatient();
}

void XuanZeView::addBingRenZhiLiaoEnd() {
    BingRenManager& patients = BingRenManager::getInstance();
    if (patients.getXuanZeBingRenZhiLiaoEnd()) {
        // Taken back at once, so one treatment gets one farewell even if the room is entered
        // again.
        patients.setXuanZeBingRenZhiLiaoEnd(false);
        addBingRenZhiLiaoEndAction();
    } else {
        after(kEmptyRoomSeconds, [this] { addChengJiuJiangBei(); });
    }
}

void XuanZeView::addBingRenZhiLiaoEndAction() {
    // The name differs from the waiting figure's, so isOnPatient never takes the leaving patient
    // for the next one.
    Node& figure = addFigure("kaixin", "ren_kaixin_animate", 0);
    dress(figure.child("ren"), patientId());
    BingRenManager::getInstance().playXiaoEffect();
    // The next step starts after 2.5 s, when the patient has reached the exit.
    figure.run(sequence(delay(kGoodbyeSeconds), moveTo(kExitSeconds, {kExitX, kFloorY}),
                        call([this] { addChengJiuJiangBei(); }), removeSelf()));
}

// Hats have up to three groups, a back and two fronts, and each is set to the same chosen number
// so that the parts match. The back is skipped where the wardrobe names none.
void XuanZeView::dress(const Node& figure, int patient) {
    if (patient == BingRenId::kOldMan) {
        // Bareheaded he shows another group, which has glasses of its own.
        const bool hasHat = DataManager::getInstance().getZhuangBanMaoZi() > 0;
        figure.child("toufa2").setVisible(hasHat);
        figure.child("toufa_maozimei").setVisible(!hasHat);
        addBingRenZhiLiaoEndYanJing(figure.child("toufa_maozimei/yanjing"));
    }
    const Wardrobe wardrobe = wardrobeOf(patient);
    if (!wardrobe.back.empty()) {
        addBingRenZhiLiaoEndMaoZi(figure.child(wardrobe.back));
    }
    addBingRenZhiLiaoEndMaoZi(figure.child(wardrobe.front + "maoziqian1"));
    addBingRenZhiLiaoEndMaoZi(figure.child(wardrobe.front + "maoziqian2"));
    addBingRenZhiLiaoEndYanJing(figure.child(wardrobe.front + "yanjing"));
}

void XuanZeView::addBingRenZhiLiaoEndMaoZi(const Node& group) {
    showOnlyTag(group, DataManager::getInstance().getZhuangBanMaoZi());
}

void XuanZeView::addBingRenZhiLiaoEndYanJing(const Node& group) {
    showOnlyTag(group, DataManager::getInstance().getZhuangBanYanJing());
}

// Both ways into the next visit end here, with or without a medal. The button panel slides in
// again on each call.
void XuanZeView::openForNextPatient() {
    clearEvent(false);
    child<XuanZeBtnView>(kPanelName).addAction();
    addBingRen();
    addJiBing();
}

void XuanZeView::addBingRenXuanZe(bool keepWall) {
    // Removing a figure in mid-walk also drops the action that would have silenced its footsteps,
    // so they are stopped here.
    SoundManager::getInstance().stopLoopEffect(kFootsteps);
    bubble().setVisible(false);
    ui().child("renwu").removeAllChildren();
    if (!keepWall) {
        addChengJiu();
    }
    if (isPresentingMedal_) {
        // The box that is up lights every waiting medal, and then calls the picked patient.
        return;
    }
    // keepWall has to be tested as well: jiangBeiNode_ is not reset after a delivery, and the same
    // medal would be presented again.
    if (!keepWall && jiangBeiNode_) {
        addChengJiuJiangBei();
    } else {
        addBingRen();
        addJiBing();
    }
}

// The draw has to come first, since walkIn builds its file name from the selected patient. For the
// same reason callers run addJiBing after this method, as the illnesses go to that patient.
void XuanZeView::addBingRen() {
    const bool isNewcomer = drawPatient();
    walkIn();
    raiseBubble();
    if (isNewcomer) {
        announceNewcomer();
    }
    if (tutorial().getXinShouIndex() == XinShouManager::kAlbumHint) {
        // With a newcomer the hint waits 4 s, just after the sign has gone at 3.8 s. Otherwise 2 s
        // is enough, as the bubble is up at 1.8 s.
        after(kAlbumHintDelay + (isNewcomer ? kSignSeconds : 0),
              [this] { tutorial().addStep(child<XuanZeBtnView>(kPanelName).ui().child("bingren")); });
    }
}

void XuanZeView::addJiBing() {
    drawIllnesses();
}

Node& XuanZeView::addFigure(std::string_view mood, std::string_view name, float x) {
    // Patient 3 in the mood "tongku" gives "m_csb/xuanze_3_tongku_animate.csb".
    const std::string file =
        "m_csb/xuanze_" + std::to_string(patientId()) + "_" + std::string(mood) + "_animate.csb";
    Node& figure = ui().child("renwu").addChild(
        ReaderManager::getActionNodeFromStudio(file, ALIGNTYPE::None, SCALETYPE::None, true));
    figure.setName(name);
    figure.setPosition({x, kFloorY});
    return figure;
}

void XuanZeView::walkIn() {
    Node& figure = addFigure("tongku", "ren_animate", kEntranceX);
    // Marks the patient as not yet tappable; full opacity follows on arrival.
    figure.setOpacity(OpacityState::kMarked);
    SoundManager::getInstance().playLoopEffect(kFootsteps);
    // The animals share one greeting.
    const std::string voice = std::to_string(std::min(patientId(), BingRenId::kCat));
    figure.run(sequence(moveTo(kWalkSeconds, {0, kFloorY}), call([&figure, voice] {
                            SoundManager::getInstance().stopLoopEffect(kFootsteps);
                            SoundManager::getInstance().playEffect("m_xuanzebingren/zhaohu" + voice + ".mp3");
                            figure.setOpacity(OpacityState::kFull);
                        })));
}

void XuanZeView::raiseBubble() {
    // A previous patient's bubble may still be pulsing or waiting to pop up, which would disturb
    // the new scale.
    bubble().stopActions();
    bubble().setScale(0);
    bubble().setVisible(true);
    bubble().run(sequence(delay(kWalkSeconds), scaleTo(kPopSeconds, 1), call([this] {
                              EffectManager::getInstance().playScale(bubble());
                              // Asked when the bubble is up, not when the walk begins. The patient
                              // can be tapped from 1.5 s on, and a tap before 1.8 s has already
                              // moved the index past this hint.
                              if (tutorial().getXinShouIndex() == XinShouManager::kNotBegun) {
                                  tutorial().setXinShouIndex(XinShouManager::kPatientHint);
                                  tutorial().addStep(ui().child("xinshou_tishi"));
                              }
                          })));
}

void XuanZeView::announceNewcomer() {
    Node& sign = ui().child("new");
    const auto appear = [&sign] {
        ParManager::getInstance().addWanChengParticle(sign, true);
        sign.setVisible(true);
        EffectManager::getInstance().playShake(sign);
    };
    // Touches stay off for the walk, the sign and its shrinking: 1.5 + 2 + 0.3 = 3.8 s.
    EffectLayer::getInstance().setIsTouchOff(true);
    sign.run(sequence(delay(kWalkSeconds), call(appear), delay(kSignSeconds), scaleTo(kPopSeconds, 0),
                      call([] { EffectLayer::getInstance().setIsTouchOff(false); })));
}

bool XuanZeView::isOnPatient(Vec2 point) const {
    // Uses find because there may be no figure, as during the farewell or while a medal is
    // presented.
    const Node* figure = ui().find(kWaitingPatient);
    return figure && figure->opacity() == OpacityState::kFull &&
           (getIsClickNode(bubble(), point) || firstHit(figure->children(), point));
}

bool XuanZeView::onTouchBegan(const Touch& touch) {
    const int index = tutorial().getXinShouIndex();
    // At this step the tap belongs to the patients' album button in the panel, so even the patient
    // is refused.
    if (index == XinShouManager::kAlbumHint) {
        return false;
    }
    if (isOnPatient(touch.location)) {
        // A hit on the figure is recorded as the bubble too, so onTouchEnded has one node to
        // compare with.
        setClickNode(&bubble());
        return true;
    }
    return index > XinShouManager::kPatientHint && pickClickNode({"chengjiu"}, touch);
}

void XuanZeView::onTouchEnded(const Touch&) {
    if (getClickNode() == &bubble()) {
        onPatientTapped();
    } else {
        onWallTapped();
    }
}

void XuanZeView::onPatientTapped() {
    EffectManager::getInstance().playByBigToSmall(bubble());
    // Leaves full opacity, so isOnPatient refuses a second tap.
    ui().child(kWaitingPatient).setOpacity(OpacityState::kMarked);
    addZhiLiaoAction();
    // A quick child taps the patient before the hint is up. That passes the step too.
    if (tutorial().getXinShouIndex() < XinShouManager::kPatientDone) {
        ButtonLayer::getInstance().clearEvent(false);
        tutorial().removeQuan();
        tutorial().setXinShouIndex(XinShouManager::kPatientDone);
    }
}

void XuanZeView::onWallTapped() {
    for (const Node& slot : wall().children()) {
        highlightIn(slot).setVisible(false);
    }
    playTapFeedback(wall(), kWallScale);
    UiLayer::getInstance().addSUINode(create<ChengJiuView>());
}

void XuanZeView::addZhiLiaoAction() {
    // The scene changes half a second after the bell, and nothing else may be started in between.
    clearEvent(true);
    SoundManager::getInstance().playEffect("m_xuanzebingren/dingdong.mp3");
    after(kBellSeconds, [] { ScreenManager::getInstance().changeScene(CURRENTSCENE::ZhenDuan); });
}

} // namespace veltrow
