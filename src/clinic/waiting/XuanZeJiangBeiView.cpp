/*
 * Plays the delivery of one medal in two timed stages with a tap between them. First the panel
 * slides up, the box grows and drops, and its lid invites the tap. The tap then starts one
 * timeline in which the lid lifts off, the medal is shown large in mid-screen and flies to its
 * place on the wall. The box's opacity doubles as the state that decides whether a tap counts. On
 * landing the parent, which has to be a XuanZeView, is told to go on.
 */
#include "clinic/waiting/XuanZeJiangBeiView.h"

#include "app/ScreenManager.h"
#include "clinic/OpacityState.h"
#include "clinic/waiting/XuanZeView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr float kSlideDistance = 300;
constexpr float kDropFromY = 605;
constexpr Vec2 kBounce{0, 60};
constexpr Vec2 kLidLift{0, 100};
constexpr float kShowOffScale = 2;

constexpr float kMoveSeconds = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kBounceSeconds = 0.1f;

// Counted from the tap.
constexpr float kShowOffAt = 1;
// The medal has reached mid-screen at 1.5 s and rests there until 3.5 s. It lands at 4 s, and the
// panel is gone at 4.5 s.
constexpr float kFlightAt = 3.5f;
constexpr float kLandingAt = kFlightAt + kMoveSeconds;

Vec2 belowScreen() {
    return {0, -kSlideDistance * ScreenManager::getInstance().getScreenFullScaleX()};
}

} // namespace

void XuanZeJiangBeiView::onRun() {
    loadUI("m_csb/xuanze_jiangbei.csb", ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
    addJinAction();
}

void XuanZeJiangBeiView::addJiangBei(Sprite& medal) {
    // Kept apart from the parent's own handle, which addChengJiu may reset or point at another
    // medal while this box is up.
    jiangBeiNode_ = medal;
    trophy().add<Sprite>().copyPicture(medal);
}

void XuanZeJiangBeiView::addJinAction() {
    SoundManager::getInstance().playAddTool();
    setPosition(belowScreen());
    run(moveTo(kMoveSeconds, {}));

    Node& box = giftBox();
    // Read before the box is moved up, as it is where the drop has to end.
    const Vec2 floor = box.position();
    box.setY(kDropFromY);
    box.setScale(0);
    box.setOpacity(OpacityState::kMarked);
    const auto invite = [&box] {
        // Full opacity makes the box tappable, so taps during the drop are refused.
        box.setOpacity(OpacityState::kFull);
        HeadManager::getInstance().addClickHead(box.child("gaizi"), HEADPOSITION::Centre, true);
    };
    box.run(sequence(delay(kMoveSeconds), call([] { SoundManager::getInstance().playAddTool(); }),
                     scaleTo(kGrowSeconds, 1), moveTo(kMoveSeconds, floor),
                     call([] { SoundManager::getInstance().playEffect("m_zhenliao/laji.mp3"); }),
                     moveTo(kBounceSeconds, floor + kBounce), moveTo(kBounceSeconds, floor), call(invite)));
}

// The tutorial has no say here: nothing else goes on until the box is opened.
bool XuanZeJiangBeiView::onTouchBegan(const Touch& touch) {
    Node& box = giftBox();
    if (box.opacity() != OpacityState::kFull || !getIsClickNode(box.child("gaizi"), touch.location)) {
        return false;
    }
    // Closes the gate again: a second tap would start the whole opening timeline twice.
    box.setOpacity(OpacityState::kMarked);
    setClickNode(&box);
    return true;
}

void XuanZeJiangBeiView::onTouchEnded(const Touch&) {
    HeadManager::getInstance().removeClickHead();
    playTapFeedback(giftBox());
    addKaiAction();
}

void XuanZeJiangBeiView::addKaiAction() {
    SoundManager::getInstance().playEffect("m_xuanzebingren/kaihezi.mp3");
    giftBox().child("gaizi").run(together(fadeTo(kMoveSeconds, 0), moveBy(kMoveSeconds, kLidLift)));
    EffectManager::getInstance().addXuanZhuan(trophy().child("guang"));

    trophy().after(kShowOffAt, [this] { showOffMedal(); });
    trophy().after(kFlightAt, [this] { flyToWall(); });
    // The same instant at which the flight ends, so the medal on the wall appears just as the
    // flying copy has shrunk to nothing.
    trophy().after(kLandingAt, [this] {
        parent()->as<XuanZeView>().addChengJiuJiangBeiEnd();
        trophy().setVisible(false);
    });
    run(sequence(delay(kLandingAt), moveTo(kMoveSeconds, belowScreen()), removeSelf()));
}

void XuanZeJiangBeiView::showOffMedal() {
    SoundManager::getInstance().playEffect("hecai.mp3");
    // moveTo works in the parent's coordinates, so the window's centre has to be converted.
    trophy().run(together(scaleTo(kMoveSeconds, kShowOffScale),
                          moveTo(kMoveSeconds, trophy().worldToParent(windowSize().centre()))));
}

void XuanZeJiangBeiView::flyToWall() {
    // The wall medal's position is read at take-off. It is transparent but still in its slot, so
    // the target is valid.
    trophy().run(together(scaleTo(kMoveSeconds, 0),
                          moveTo(kMoveSeconds, trophy().worldToParent(jiangBeiNode_->worldPosition()))));
}

} // namespace veltrow
