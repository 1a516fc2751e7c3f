/*
 * Moves pieces from the mouth to a dish that slides in for the length of the drag. The pieces
 * themselves stay where they are: lookalikes travel in the hand and land on the dish, while the
 * originals record the state, visible at full opacity when waiting, at opacity 0 when held, and
 * hidden when done. One drag can carry several pieces, and its release decides whether the game
 * goes on.
 */
#include "treatment/common/Tweezers.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/SoundManager.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Cues.h"

#include <algorithm>
#include <cstdlib>

namespace veltrow {
namespace {

constexpr std::string_view kOpenPicture = "m_zhenliao/gongju/s_nz_2.png";
constexpr std::string_view kClosedPicture = "m_zhenliao/gongju/s_nz_1.png";
constexpr Tip kTips{.byWidth = {-0.45f, 0}, .byHeight = {0, -0.43f}};
constexpr Vec2 kBetweenTips{10.6f, 18.8f};

constexpr float kDishX = 185;
constexpr float kDishAwayX = -680;
constexpr float kDishSeconds = 0.5f;
constexpr float kHopHeight = 100;
constexpr float kHopSeconds = 0.5f;

Sprite& addLookalike(Node& parent, const Sprite& model, Vec2 position) {
    Sprite& added = parent.add<Sprite>();
    added.copyPicture(model);
    added.setPosition(position);
    return added;
}

/// Somewhere in the middle half.
float drawLandingX(float dishWidth) {
    // A dish 200 wide gives 100 places, so x runs from 50 to 149. The lower limit of 1 keeps the
    // remainder defined for a very narrow dish.
    const int places = std::max(1, static_cast<int>(dishWidth / 2));
    return dishWidth / 4 + static_cast<float>(std::rand() % places);
}

} // namespace

Tweezers::Tweezers(Plan plan)
    : ToolUse({.picture = kOpenPicture, .scale = plan.scale}, kTips), plan_(std::move(plan)) {}

Node& Tweezers::dish() const {
    return tray().sceneUI().child("panzi");
}

void Tweezers::onBegin() {
    ring(visibleOnes(plan_.pieces.nodes()));
    if (plan_.isDishHeard) {
        SoundManager::getInstance().playAddTool();
    }
    // The dish may still be leaving after an earlier drag, and the hide at the end of that run
    // would make it vanish in this one.
    dish().stopActions();
    dish().setX(kDishAwayX);
    dish().setVisible(true);
    dish().run(moveTo(kDishSeconds, {kDishX, dish().y()}));
}

void Tweezers::onMove() {
    // One piece at a time: with a full hand only the dish counts, and with an empty one only the
    // pieces.
    if (held_) {
        if (touches(dish())) {
            dropOnDish();
        }
    } else if (Node* piece = firstTouched(plan_.pieces.nodes())) {
        pick(*piece);
    }
}

void Tweezers::pick(Node& piece) {
    playSound(plan_.pickSound);
    removeRing(piece);
    // Opacity and not visibility, so that the piece still counts as left until it reaches the
    // dish.
    piece.setOpacity(OpacityState::kGone);
    copy().setPicture(kClosedPicture);
    // As a child of the copy, the lookalike follows the hand by itself.
    held_ = addLookalike(copy(), piece.as<Sprite>(), kBetweenTips);
}

void Tweezers::dropOnDish() {
    playSound("m_zhenliao/laji.mp3");
    Vec2 place = dish().size().centre();
    if (plan_.scatters) {
        place.x = drawLandingX(dish().size().width);
    }
    // The held sprite is the model for this one, so it can be removed only afterwards. Start and
    // end of the jump are the same place, which makes it a hop on the spot.
    addLookalike(dish(), *held_, place).run(jumpTo(kHopSeconds, place, kHopHeight));
    held_->removeFromParent();
    held_.reset();
    copy().setPicture(kOpenPicture);
    // Of the pieces still visible, the one just dropped is the one not at full opacity. Those
    // hidden earlier may be picked out too, which changes nothing.
    setVisibilityOfAll(withoutOpacity(plan_.pieces.nodes(), OpacityState::kFull), false);
}

void Tweezers::onRelease() {
    sendDishAway();
    if (held_) {
        // Puts a piece that missed the dish back in the mouth. Pieces already on the dish regain
        // their opacity as well but stay hidden, so they are not counted below.
        setOpacityOfAll(plan_.pieces.nodes(), OpacityState::kFull);
    }
    if (visibleOnes(plan_.pieces.nodes()).empty()) {
        goOn(plan_.next);
    } else {
        retry();
    }
}

// From x = 185 the first way ends at -495, and the dish is put back at its starting point once
// hidden; the second ends at -680 and leaves it there.
void Tweezers::sendDishAway() const {
    const Vec2 here = dish().position();
    dish().stopActions();
    if (plan_.dishLeavesByWidth) {
        dish().run(sequence(moveBy(kDishSeconds, {kDishAwayX, 0}), hide(), placeAt(here)));
    } else {
        dish().run(sequence(moveTo(kDishSeconds, {kDishAwayX, here.y}), hide()));
    }
}

} // namespace veltrow
