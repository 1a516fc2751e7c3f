/*
 * Lays out the shelf, puts the earned trophies at their saved places and lets the player drag
 * them. Visibility and position both come from TrophyManager, looked up by node tag. A touch picks
 * a trophy, moves shift it, and its end saves the new place.
 */
#include "dormant/trophy/TrophyView.h"

#include "dormant/trophy/TrophyManager.h"
#include "services/HeadManager.h"
#include "services/ParManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kTrophy = "jiangbei";
constexpr std::string_view kPlaceholder = "jiangbeihui";

/// The trophy on which the hand shows that they can be moved.
constexpr int kHintedTrophy = 1;
constexpr int kHeldZ = 100;
constexpr int kPutDownZ = 1;

bool isEarned(const Node& node) {
    return TrophyManager::getInstance().getTrophy(node.tag()).open;
}

void savePlace(const Node& trophy) {
    // Fractions are cut off: a trophy dropped at x = 120.7 is saved at 120 and stands there when
    // the shelf is next opened.
    TrophyManager::getInstance().changeTrophyPosition(trophy.tag(), static_cast<int>(trophy.x()),
                                                      static_cast<int>(trophy.y()));
}

void putInPlace(Node& trophy) {
    const TROPHY_TYPE saved = TrophyManager::getInstance().getTrophy(trophy.tag());
    // (0, 0) stands for a trophy that has not been placed. Such a trophy keeps its position from
    // the layout, which is then saved, so the next opening normally takes this branch and the hint
    // is not shown again.
    if (saved.x != 0 || saved.y != 0) {
        trophy.setPosition({static_cast<float>(saved.x), static_cast<float>(saved.y)});
        return;
    }
    if (trophy.tag() == kHintedTrophy) {
        HeadManager::getInstance().addMoveHead(trophy, windowSize().centre());
    }
    savePlace(trophy);
}

} // namespace

void TrophyView::onRun() {
    loadUIBg("6_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    loadUI("6.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    showOpenTrophy();
    for (Node& trophy : earnedTrophies()) {
        putInPlace(trophy);
    }
}

void TrophyView::showOpenTrophy() {
    for (Node& trophy : ui().children(kTrophy)) {
        trophy.setVisible(isEarned(trophy));
        if (trophy.tag() == TrophyManager::getInstance().getNewOpenTrophy()) {
            ParManager::getInstance().addChuXianParticle(trophy);
        }
    }
    for (Node& placeholder : ui().children(kPlaceholder)) {
        placeholder.setVisible(!isEarned(placeholder));
    }
}

NodeList TrophyView::earnedTrophies() const {
    NodeList trophies = ui().children(kTrophy);
    // Leaving out the unearned ones keeps them from being grabbed in onTouchBegan and from having
    // a place saved in onRun.
    std::erase_if(trophies, std::not_fn(isEarned));
    return trophies;
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    lastPoint_ = touch.location;
    setClickNode(firstHit(earnedTrophies(), touch.location));
    if (!getClickNode()) {
        return false;
    }
    // The player has found out how to move trophies, so the hint can go.
    HeadManager::getInstance().removeMoveHead();
    getClickNode()->setZ(kHeldZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    if (Node* trophy = getClickNode()) {
        // Both points are converted to the parent's space before subtracting, so the trophy
        // follows the finger at any parent scale: at 0.5, a move of 10 world units is 20 here.
        // Adding the difference also keeps the spot where the trophy was gripped under the finger.
        const Vec2 way = trophy->worldToParent(touch.location) - trophy->worldToParent(lastPoint_);
        trophy->setPosition(trophy->position() + way);
        lastPoint_ = touch.location;
    }
}

void TrophyView::onTouchEnded(const Touch&) {
    if (Node* trophy = getClickNode()) {
        trophy->setZ(kPutDownZ);
        savePlace(*trophy);
    }
}

} // namespace veltrow
