/*
 * Lays out the album, with the cards that are not owned showing their backs, and enlarges one
 * owned card at a time. The enlarged card is a copy laid over the album with a backdrop, while the
 * original is hidden in its slot. The presence of that copy is the state that decides what a tap
 * means: with it, any tap sends the copy back; without it, a tap closes the album or enlarges a
 * card.
 */
#include "dormant/collection/CollectionView.h"

#include "dormant/collection/CollectionManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kCard = "card";
constexpr std::string_view kEnlarged = "selectView";
constexpr std::string_view kBackdrop = "huiceng";

constexpr std::size_t kSparkleCount = 2;
constexpr Vec2 kBackdropPlace{340, 512};
constexpr float kBackdropWindows = 2;
constexpr Vec2 kEnlargedPlace{340, 440};
constexpr float kEnlargedScale = 2;
constexpr float kZoomSeconds = 0.5f;
/// The opacity of the enlarged copy while it is on its way back.
constexpr int kShrinking = 254;

bool isOwned(const Node& card) {
    return CollectionManager::getInstance().getCollect(card.tag()).open;
}

void sparkleSome(const NodeList& cards) {
    for (std::size_t i = 0; i < std::min(kSparkleCount, cards.size()); ++i) {
        // With more than two cards each draw is random, and both may land on the same card. With
        // two or fewer the cards are taken in order, and with none the loop does not run.
        const bool hasChoice = cards.size() > kSparkleCount;
        Node& card = cards[hasChoice ? static_cast<std::size_t>(std::rand()) % cards.size() : i];
        ParManager::getInstance().addNodeParticle("collect/kapian.plist", card);
    }
}

} // namespace

void CollectionView::onRun() {
    addGrayLayer();
    loadUI("collect/collection.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    for (Node& card : ui().children(kCard)) {
        // The node's tag serves as the card's id, here and in `isOwned`.
        const int shown = isOwned(card) ? card.tag() : CollectionManager::kCardBack;
        card.as<Sprite>().setPicture(CollectionManager::pictureOf(shown));
    }
    sparkleSome(ownedCards());
}

NodeList CollectionView::ownedCards() const {
    NodeList cards = ui().children(kCard);
    std::erase_if(cards, std::not_fn(isOwned));
    return cards;
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // An enlarged card stays the click node, so that a tap anywhere sends it back.
    if (ui().find(kEnlarged) || pickClickNode({"close"}, touch)) {
        return true;
    }
    // Cards lying face down are not among the candidates, so a tap on one picks nothing.
    setClickNode(firstHit(ownedCards(), touch.location));
    if (getClickNode()) {
        SoundManager::getInstance().playClickTool();
    }
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    Node* tapped = getClickNode();
    if (!tapped) {
        return;
    }
    // The click node is either a card or the close button, and the name tells which.
    if (tapped->name() != kCard) {
        removeFromParent();
    } else if (Node* copy = ui().find(kEnlarged)) {
        shrink(*copy, *tapped);
    } else {
        enlarge(*tapped);
    }
}

void CollectionView::enlarge(Node& card) {
    Sprite& backdrop = ui().add<Sprite>("hui.png");
    backdrop.setName(kBackdrop);
    backdrop.setPosition(kBackdropPlace);
    backdrop.stretchTo(windowSize() * kBackdropWindows);
    // Not the scale across: that one starts from 0 while the album pops open.
    backdrop.setScale(backdrop.scale() * ui().scale().y);

    // The copy starts with the card's own picture, scale and place, so the card itself seems to
    // rise from its slot.
    card.setVisible(false);
    Sprite& copy = ui().add<Sprite>(card.as<Sprite>().picture());
    copy.setName(kEnlarged);
    copy.setScale(card.scale());
    copy.setPosition(card.position());
    copy.run(together(moveTo(kZoomSeconds, kEnlargedPlace), scaleTo(kZoomSeconds, kEnlargedScale)));
}

void CollectionView::shrink(Node& copy, Node& card) {
    // The opacity doubles as a flag, since 254 can hardly be told from full. Taps during the half
    // second of the way back end here and do not start it again.
    if (copy.opacity() == kShrinking) {
        return;
    }
    copy.setOpacity(kShrinking);
    // The card may be sent back while it is still growing, so the first zoom is stopped.
    copy.stopActions();
    copy.run(together(moveTo(kZoomSeconds, card.position()), scaleTo(kZoomSeconds, card.scale())));
    // The wait matches the zoom, so the original reappears as the copy is removed.
    card.after(kZoomSeconds, [this, &card] {
        card.setVisible(true);
        // A finger put down during the way back may be lifted after it. With the click node still
        // set, that would enlarge the card again.
        setClickNode(nullptr);
        ui().removeChild(kEnlarged);
        ui().removeChild(kBackdrop);
    });
}

} // namespace veltrow
