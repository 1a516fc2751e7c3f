/*
 * Runs the button bar as two menus: a gear whose column folds out, and the "next" button. onRun
 * builds them once; after that changeScene sets them up for each new screen and folds the column,
 * while taps reach the on... handlers, which mostly pass on to ScreenManager, SoundManager or
 * SDKManager. Whether gearOpen_ is visible also tells if the column is out. gearMenuPosition_ and
 * moreGamesPlace_ keep the resting places, so that a slide can bring everything back.
 */
#include "app/ButtonLayer.h"

#include "app/MainLayer.h"
#include "app/SceneZ.h"
#include "app/ScreenManager.h"
#include "bridge/SDKManager.h"
#include "bridge/promotion/MoreGamesBtnView.h"
#include "decoration/PrintScreenView.h"
#include "decoration/ZhanShiView.h"
#include "decoration/ZhuangShiView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/widget/Menu.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr float kMargin = 10;

constexpr float kFoldSeconds = 0.3f;
constexpr float kStraightenSeconds = 0.1f;
constexpr float kFoldTurn = 60;

constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseSmall = 0.9f;
constexpr float kPulseLarge = 1.1f;

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 400;

void playClick() {
    SoundManager::getInstance().playClickTool();
}

/// Not while the button folds in or out: the squash would stop it halfway, and there it would stay.
void squash(Node& button) {
    if (button.actionCount() == 0) {
        EffectManager::getInstance().playToFlatToInit(button, interfaceFactor(), interfaceFactor());
    }
}

/// From a corner of the safe area to the middle of a button that stands in it.
Vec2 cornerOffset(const Node& button) {
    // With a factor of 1, a 100 by 80 button gives (50 + 10, 40 + 10) = (60, 50).
    return (button.size().centre() + Vec2{kMargin, kMargin}) * interfaceFactor();
}

// The leaving gear turns to 60 degrees and back in 0.3 s and then hides. The coming one waits the
// same 0.3 s, so the two change places at one moment.
void swapGears(Node& leaving, Node& coming) {
    leaving.run(sequence(rotateTo(kFoldSeconds / 2, kFoldTurn), rotateTo(kFoldSeconds / 2, 0), hide()));
    coming.run(sequence(delay(kFoldSeconds), show()));
}

Owned<Action> rollTo(Vec2 place, float turn, Ease ease) {
    return sequence(together(moveTo(kFoldSeconds, place, ease), rotateTo(kFoldSeconds, turn)),
                    rotateTo(kStraightenSeconds, 0));
}

/// Also ends a squash, which would otherwise leave the button out of shape.
void restart(Node& button, Owned<Action> action) {
    button.stopActions();
    button.setScale(interfaceFactor());
    button.run(std::move(action));
}

void foldOut(Node& button, Vec2 place, float turn = -kFoldTurn) {
    restart(button, rollTo(place, turn, Ease::BackOut));
}

Owned<Action> rollBackTo(Vec2 place) {
    return rollTo(place, -kFoldTurn, Ease::BackIn);
}

// The scale is read once, when the action is built, so set it before calling this. A mirrored
// button stays mirrored: from an x scale of -1 it swings between -0.9 and -1.1.
void pulse(Node& button) {
    button.run(forever(scaleTo(kPulseSeconds, button.scale() * kPulseSmall),
                       scaleTo(kPulseSeconds, button.scale() * kPulseLarge)));
}

/// For the screens that decide for themselves what comes next. Behind a curtain there is none yet.
template <class Screen>
void passNextTo() {
    // The scene value changes before the screens do, so the old screen may still stand here. The
    // cast gives null for that as well as for no screen, and the tap then does nothing.
    if (auto* screen = dynamic_cast<Screen*>(MainLayer::getInstance().getUINode())) {
        screen->addNext();
    }
}

} // namespace

void ButtonLayer::onRun() {
    // The order matters: onSetOff moves the gear menu's buttons and moreGames_, so all of them
    // must exist by then. It gets no sender, so the first fold makes no click.
    buildGearMenu();
    buildNextMenu();
    moreGames_ = add<MoreGamesBtnView>();
    showMusicButton();
    onSetOff();
}

// The tapped node goes to the handler as its sender, which is how handlers such as onSetOff tell a
// tap from a call by the game.
Node& ButtonLayer::addButton(Menu& menu, const std::string& name, void (ButtonLayer::*action)(Node*)) {
    Node& button = menu.add<MenuItem>("mainbtn_" + name + ".png",
                                      [this, action](Node& sender) { (this->*action)(&sender); });
    button.setName(name);
    button.setScale(interfaceFactor());
    return button;
}

void ButtonLayer::buildGearMenu() {
    Menu& menu = add<Menu>();
    gearMenu_ = menu;
    home_ = addButton(menu, "home", &ButtonLayer::onHome);
    // The picture shows the present state and the tap reverses it, so "music_on" is tied to
    // onMusicOff.
    musicOn_ = addButton(menu, "music_on", &ButtonLayer::onMusicOff);
    musicOff_ = addButton(menu, "music_off", &ButtonLayer::onMusicOn);
    save_ = addButton(menu, "save", &ButtonLayer::onSave);
    common_ = addButton(menu, "common", &ButtonLayer::onCommon);
    map_ = addButton(menu, "map", &ButtonLayer::onMap);
    gearClosed_ = addButton(menu, "set_on", &ButtonLayer::onSetOn);
    gearOpen_ = addButton(menu, "set_off", &ButtonLayer::onSetOff);
    gearOpen_->setVisible(false);

    // The menu's origin is put at the gear's centre. The gear stays at (0, 0) in it, and slot()
    // can give the other places as offsets from there.
    const Vec2 offset = cornerOffset(*gearClosed_);
    gearMenuPosition_ = {offset.x, barTop() - offset.y};
    menu.setPosition(gearMenuPosition_);
}

void ButtonLayer::buildNextMenu() {
    Menu& menu = add<Menu>();
    nextMenu_ = menu;
    next_ = addButton(menu, "next", &ButtonLayer::onNext);
    last_ = addButton(menu, "next", &ButtonLayer::onLast);
    // Both buttons use the "next" picture, so addButton gave them the same name; this one gets its
    // own and is mirrored. That has to happen before the loop below, because pulse reads the
    // scale.
    last_->setName("last");
    last_->setScaleX(-interfaceFactor());
    last_->setVisible(false);
    for (Node& button : menu.children()) {
        // This menu stays at the origin and its buttons carry the full position, which is why
        // slideMenus brings it back to 0.
        button.setPosition(Vec2{windowSize().width, barTop()} - cornerOffset(button));
        pulse(button);
    }
}

float ButtonLayer::barTop() {
    return windowSize().height - std::trunc(topInset());
}

// The gear's size sets the spacing for the whole column, and down counts against the y axis. With
// a 90 by 90 gear and a factor of 1, slot(0, 2) is (0, -200).
Vec2 ButtonLayer::slot(int right, int down) const {
    const Size pitch = Size{gearClosed_->size().width + kMargin, gearClosed_->size().height + kMargin};
    return pitch.at({static_cast<float>(right), static_cast<float>(-down)}) * interfaceFactor();
}

void ButtonLayer::showMusicButton() {
    const bool isOn = SoundManager::getInstance().getSoundFlag();
    musicOn_->setVisible(isOn);
    musicOff_->setVisible(!isOn);
}

void ButtonLayer::changeScene() {
    const CURRENTSCENE scene = ScreenManager::getInstance().getCurrentScene();
    last_->setVisible(false);
    setVisible(scene != CURRENTSCENE::Logo && scene != CURRENTSCENE::Home);
    // Has to come before onSetOff, which checks whether the map is visible to choose the slot of
    // the more-games button.
    map_->setVisible(scene != CURRENTSCENE::XuanZe);
    // Hidden until something calls setNextVisible(true) for the new screen.
    setNextVisible(false);
    onSetOff();
}

void ButtonLayer::setNextVisible(bool visible) {
    next_->setVisible(visible);
}

void ButtonLayer::clearEvent(bool off) {
    gearMenu_->setEnabled(!off);
    nextMenu_->setEnabled(!off);
}

void ButtonLayer::onSetOn(Node*) {
    playClick();
    swapGears(*gearClosed_, *gearOpen_);
    // Folding in ended with hide(), so the buttons must be shown again. The map is left out,
    // because changeScene decides whether this screen has one.
    home_->setVisible(true);
    save_->setVisible(true);
    common_->setVisible(true);
    showMusicButton();
    // foldOut stops a fold-in that is still running; its closing hide() would otherwise make the
    // button vanish. "Home" goes right and turns the other way, while the rest go down.
    foldOut(*home_, slot(1, 0), kFoldTurn);
    foldOut(*musicOn_, slot(0, 1));
    foldOut(*musicOff_, slot(0, 1));
    foldOut(*save_, slot(0, 2));
    foldOut(*common_, slot(0, 3));
    foldOut(*map_, slot(0, 4));
    foldMoreGames(4, Ease::BackOut);
}

void ButtonLayer::onSetOff(Node* sender) {
    if (sender) {
        playClick();
    }
    swapGears(*gearOpen_, *gearClosed_);
    // Both music buttons travel and hide together, whichever was showing; onSetOn picks the right
    // one again.
    for (const Handle<>& button : {home_, musicOn_, musicOff_, save_, common_}) {
        restart(*button, sequence(rollBackTo({}), hide()));
    }
    // The map stays in reach, right under the gear.
    restart(*map_, rollBackTo(slot(0, 1)));
    foldMoreGames(1, Ease::BackIn);
}

// With the map visible, the more-games button goes to slot 5 when the column opens and slot 2 when
// it closes; without it, to 4 and 1. It is a child of the layer and not of the menu, so the menu's
// position is added.
void ButtonLayer::foldMoreGames(int mapSlot, Ease ease) {
    moreGamesPlace_ = gearMenuPosition_ + slot(0, map_->isVisible() ? mapSlot + 1 : mapSlot);
    moveMoreGames(rollTo(moreGamesPlace_, -kFoldTurn, ease));
}

// Stops the former way first, so that a fold and a slide do not pull at the button together.
// Unlike restart, it leaves the scale alone.
void ButtonLayer::moveMoreGames(Owned<Action> way) {
    moreGames_->stopActions();
    moreGames_->run(std::move(way));
}

void ButtonLayer::onHome(Node*) {
    // Called without a sender, so that the tap clicks once and not twice.
    onSetOff();
    playClick();
    ScreenManager::getInstance().changeScene(CURRENTSCENE::Home);
}

void ButtonLayer::onMap(Node*) {
    onSetOff();
    playClick();
    ScreenManager::getInstance().changeScene(CURRENTSCENE::XuanZe);
}

void ButtonLayer::onNext(Node*) {
    playClick();
    ScreenManager& screens = ScreenManager::getInstance();
    switch (screens.getCurrentScene()) {
    case CURRENTSCENE::ZhiLiao:
        screens.changeScene(CURRENTSCENE::ZhuangShi);
        break;
    case CURRENTSCENE::ZhuangShi:
        passNextTo<ZhuangShiView>();
        break;
    case CURRENTSCENE::ZhanShi:
        passNextTo<ZhanShiView>();
        break;
    // Any other screen leads back to XuanZe.
    default:
        screens.changeScene(CURRENTSCENE::XuanZe);
    }
}

void ButtonLayer::onLast(Node*) {
    playClick();
}

void ButtonLayer::onSave(Node*) {
    playClick();
    squash(*save_);
    SDKManager::getInstance().hideBanner();
    // The panel goes into the scene itself, one step above the effect layer, so it does not depend
    // on this layer being visible.
    stage().scene().addChild(create<PrintScreenView>(), SceneZ::kScreenshotPanel);
}

void ButtonLayer::onCommon(Node*) {
    playClick();
    squash(*common_);
    SDKManager::getInstance().showCommon();
}

void ButtonLayer::onMusicOff(Node* sender) {
    if (sender) {
        playClick();
        SoundManager::getInstance().stopSound();
    }
    // Reads the sound flag anew, so it must follow the switch above. A call without a sender only
    // brings the buttons in line with the flag.
    showMusicButton();
    squash(*musicOff_);
}

void ButtonLayer::onMusicOn(Node* sender) {
    if (sender) {
        playClick();
        SoundManager::getInstance().playSound();
    }
    showMusicButton();
    squash(*musicOn_);
}

void ButtonLayer::onDropStartAction() {
    slideMenus(kSlideDistance * interfaceFactor());
}

void ButtonLayer::onDropEndAction() {
    slideMenus(0);
}

// The targets are counted from the resting places and not from where things stand now, so a slide
// cut short or repeated does not drift. The gear side leaves to the left and "next" to the right;
// 0 brings both back.
void ButtonLayer::slideMenus(float distance) {
    gearMenu_->stopActions();
    gearMenu_->run(moveTo(kSlideSeconds, gearMenuPosition_ - Vec2{distance, 0}));
    nextMenu_->stopActions();
    nextMenu_->run(moveTo(kSlideSeconds, {distance, 0}));
    // This may cut a fold short, so it finishes the fold's work too.
    moveMoreGames(
        together(moveTo(kSlideSeconds, moreGamesPlace_ - Vec2{distance, 0}), rotateTo(kSlideSeconds, 0)));
}

bool ButtonLayer::onTouchBegan(const Touch&) {
    // The open gear appears only when swapGears is done, so touches are claimed from 0.3 s after
    // the column starts to unfold.
    return gearOpen_->isVisible();
}

void ButtonLayer::onTouchEnded(const Touch&) {
    onSetOff();
}

} // namespace veltrow
