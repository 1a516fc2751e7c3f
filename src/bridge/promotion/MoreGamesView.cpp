/*
 * Runs the home screen's more-games button: a picture that keeps changing, a glint that circles
 * the edge, and a badge that plays its animation after the button has slid in. Setup loads the
 * layout, starts the two endless effects and then hides the button until its entrance. A tap leads
 * to the more-apps panel.
 */
#include "bridge/promotion/MoreGamesView.h"

#include "bridge/promotion/AddMoreView.h"
#include "bridge/promotion/AppView.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace veltrow {
namespace {

constexpr int kPictureCount = 7;
constexpr float kPictureSeconds = 0.75f;
constexpr float kPictureScale = 1.85f;
constexpr float kSecondsPerEdge = 1;

constexpr int kBadgeZ = -10;
constexpr float kWaitToAppear = 1;
constexpr float kSlideSeconds = 0.5f;

/// Shared by every more-games button.
int pictureNumber = 1;

std::string pictureFile(int number) {
    return "moregames/" + std::to_string(number) + ".png";
}

void addChangingPicture(Node& button) {
    Sprite& icon = button.addChild(create<Sprite>(pictureFile(1)), -1);
    icon.setName("icon");
    icon.setTag(0);
    icon.setPosition(button.size().centre());
    icon.setScale(kPictureScale);
    button.run(forever(delay(kPictureSeconds), call([&icon] {
                           // Runs through 2 to 7 and back to 1, as 7 % 7 + 1 is 1. Buttons shown
                           // together advance the same number, so each may skip pictures.
                           pictureNumber = pictureNumber % kPictureCount + 1;
                           icon.setPicture(pictureFile(pictureNumber));
                       })));
}

void addCirclingGlint(Node& button) {
    const auto toCorner = [&](Vec2 corner) { return moveTo(kSecondsPerEdge, button.size().at(corner)); };
    // The corners are fractions of the button's size, and one lap takes four seconds.
    button.add<ParticleSystem>("moregames/anniu_gen.plist")
        .run(forever(toCorner({1, 0}), toCorner({1, 1}), toCorner({0, 1}), toCorner({0, 0})));
}

} // namespace

void MoreGamesView::onRun() {
    loadUI("moregames/moregames.csb", ALIGNTYPE::BottomLeft, SCALETYPE::FullWidth, kPanelDesignSize);
    addAction();
    slideInWithBadge();
}

void MoreGamesView::addAction() {
    button().as<Sprite>().setPicture("moregames/mainbtn_more_zh.png");
    addChangingPicture(button());
    addCirclingGlint(button());
}

void MoreGamesView::slideInWithBadge() {
    Node& face = button();
    AddMoreView& badge = face.addChild(create<AddMoreView>(), kBadgeZ);
    badge.setName("addMoreView");
    badge.setPosition(face.size().centre());
    face.setVisible(false);
    face.after(kWaitToAppear, [&face, &badge] {
        const Vec2 home = face.position();
        face.setVisible(true);
        // The slide starts out to the left: with a world x of 100 and a width of 200 at scale 1, x
        // becomes -300.
        face.setX(-face.worldPosition().x - face.size().width * face.scale().x);
        face.run(sequence(moveTo(kSlideSeconds, home), call([&badge] { badge.play_anim(); })));
    });
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    // A miss refuses the touch, so the release needs no second test.
    setClickNode(getIsClickNode(button(), touch.location) ? &button() : nullptr);
    return getClickNode() != nullptr;
}

void MoreGamesView::onTouchEnded(const Touch&) {
    AppView::open();
}

} // namespace veltrow
