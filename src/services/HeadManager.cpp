#include "services/HeadManager.h"

#include "app/HeadLayer.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/Design.h"
#include "services/EffectManager.h"
#include "services/SkelvoManager.h"

namespace veltrow {

namespace {

constexpr std::string_view kPointingHand = "click_head";
constexpr std::string_view kDragHand = "move_head";
constexpr std::string_view kCirclingHand = "circle_head";
constexpr std::string_view kMarker = "tishiquan_head";
constexpr int kMarkerZ = 101;
constexpr Vec2 kFingertip{0, 1};
constexpr Vec2 kMiddle{0.5f, 0.5f};
/// How far a double arrow stands from its target.
constexpr float kArrowGap = 70;
constexpr Vec2 kPointingHandAnchor{0.25f, 0.7f};
constexpr float kPointingHandScale = 1.5f;
constexpr Vec2 kBobbingFingertip{0.6f, 0};
/// One bob, or one way along an arrow.
constexpr float kStrokeSeconds = 0.8f;
constexpr float kGlideSeconds = 3;
constexpr float kPathLegSeconds = 0.3f;
constexpr float kCircleLegSeconds = 0.1f;

Node& layer() {
    return HeadLayer::getInstance();
}

/// From the space that the target's position is measured in to the guide layer's, which the banner lifts.
Vec2 onLayer(const Node& target, Vec2 offset = {}) {
    return layer().fromWorld(target.parentToWorld(target.position() + offset));
}

/// From the target's anchor to the point at these fractions of its unscaled box.
Vec2 offsetTo(const Node& target, Vec2 fraction) {
    return target.size().at(fraction - target.anchor());
}

Vec2 fractionOf(HEADPOSITION where, const Node& target) {
    switch (where) {
    case HEADPOSITION::LowerLeft:
        return {0, 0};
    case HEADPOSITION::RightMiddle:
        return {1, 0.5f};
    case HEADPOSITION::Centre:
        return kMiddle;
    default:
        return target.anchor();
    }
}

Node& put(Owned<Node> marker, std::string_view name, Vec2 position, float scale = 1) {
    marker->setName(name);
    marker->setScale(interfaceFactor() * scale);
    marker->setPosition(position);
    return layer().addChild(std::move(marker), kMarkerZ);
}

Node& putOn(const Node& target, Owned<Node> marker, float scale = 1) {
    marker->setTag(target.tag());
    return put(std::move(marker), kMarker, onLayer(target), scale);
}

Node& putGlidingHand(std::string_view name, Vec2 position) {
    Node& hand = put(create<Sprite>("head_move.png"), name, position);
    hand.setAnchor(kFingertip);
    return hand;
}

Owned<Action> visit(const std::vector<Vec2>& points, float secondsEach) {
    ActionList legs;
    for (const Vec2 point : points) {
        legs.push_back(moveTo(secondsEach, point));
    }
    return sequence(std::move(legs));
}

Node& addHandTo(Node& arrow, Vec2 anchor) {
    Node& hand = arrow.add<Sprite>("head_click1.png");
    hand.setAnchor(anchor);
    hand.setPosition(arrow.size().centre());
    return hand;
}

Node& putSingleArrow(const Node& target) {
    constexpr Vec2 kRise{0, 100};
    Node& arrow = put(create<Sprite>("head_guide_jiantoudan.png"), kMarker, onLayer(target));
    Node& hand = addHandTo(arrow, kFingertip);
    const Vec2 start = hand.position();
    hand.run(forever(moveTo(kStrokeSeconds, start + kRise), fadeTo(kStrokeSeconds / 2, 0), placeAt(start),
                     call([&hand] { hand.setOpacity(Node::kOpaque); })));
    return arrow;
}

Node& putDoubleArrow(const Node& target, Vec2 offset, Vec2 handAnchor) {
    constexpr Vec2 kSwing{150, 0};
    Node& arrow = put(create<Sprite>("head_guide_jiantou.png"), kMarker, onLayer(target, offset));
    Node& hand = addHandTo(arrow, handAnchor);
    const Vec2 start = hand.position();
    hand.run(forever(moveTo(kStrokeSeconds / 2, start + kSwing), moveTo(kStrokeSeconds, start - kSwing),
                     moveTo(kStrokeSeconds / 2, start)));
    return arrow;
}

/// Arrows are the only markers with a child, their hand.
bool isArrow(const Node& marker) {
    return marker.childCount() > 0;
}

} // namespace

HeadManager& HeadManager::getInstance() {
    static HeadManager instance;
    return instance;
}

void HeadManager::addClickHead(const Node& node, HEADPOSITION where, bool removeOthers) {
    if (removeOthers) {
        removeClickHead();
        removeMoveHead();
        removeGuideHead();
    }
    auto hand = SkelvoManager::getInstance().getActionNodeFromSkelvo("zhishishou_lan", ALIGNTYPE::None,
                                                                     SCALETYPE::Fit);
    hand->setAnchor(kPointingHandAnchor);
    const Vec2 offset = offsetTo(node, fractionOf(where, node)) * node.scale();
    put(std::move(hand), kPointingHand, onLayer(node, offset), kPointingHandScale);
}

void HeadManager::removeClickHead() {
    layer().removeChildren(kPointingHand);
}

bool HeadManager::getClickHead() const {
    return layer().find(kPointingHand) != nullptr;
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    // A caller keeps the hand out of sight for one glide by giving it this opacity.
    constexpr int kUnseen = 1;
    Node& hand = putGlidingHand(kDragHand, layer().fromWorld(from));
    hand.run(forever(moveTo(kGlideSeconds, layer().fromWorld(to), Ease::ExponentialOut),
                     placeAt(hand.position()), call([&hand] {
                         if (hand.opacity() == kUnseen) {
                             hand.setOpacity(Node::kOpaque);
                             hand.setVisible(true);
                         }
                     })));
}

void HeadManager::addMoveHead(const Node& from, const Node& to) {
    addMoveHead(from.worldPosition(), to.worldPosition());
}

void HeadManager::addMoveHead(const Node& from, Vec2 to) {
    addMoveHead(from.worldPosition(), to);
}

void HeadManager::addMoveHead(const std::vector<Vec2>& points) {
    removeMoveHead();
    std::vector<Vec2> path;
    path.reserve(points.size());
    for (const Vec2 point : points) {
        path.push_back(layer().fromWorld(point));
    }
    if (!path.empty()) {
        putGlidingHand(kDragHand, path.front()).run(forever(visit(path, kPathLegSeconds)));
    }
}

void HeadManager::removeMoveHead() {
    layer().removeChildren(kDragHand);
}

void HeadManager::setMoveHeadVisible(bool visible) {
    for (Node& hand : layer().children(kDragHand)) {
        hand.setVisible(visible);
    }
}

void HeadManager::addCircleHead(const Node& node) {
    constexpr Vec2 kClockwise[] = {{0.75f, 0.75f}, {1, 0.5f}, {0.75f, 0.25f}, {0.5f, 0},
                                   {0.25f, 0.25f}, {0, 0.5f}, {0.25f, 0.75f}, {0.5f, 1}};
    std::vector<Vec2> path;
    for (const Vec2 fraction : kClockwise) {
        path.push_back(onLayer(node, offsetTo(node, fraction)));
    }
    putGlidingHand(kCirclingHand, path.back()).run(forever(visit(path, kCircleLegSeconds)));
}

void HeadManager::removeCircleHead() {
    layer().removeChild(kCirclingHand);
}

void HeadManager::addGuideHead(const Node& node, HEADPOSITION where) {
    constexpr Vec2 kBob{0, 50};
    const Vec2 place = onLayer(node, where == HEADPOSITION::Anchor ? Vec2{} : offsetTo(node, kMiddle));
    Node& hand = putOn(node, create<Sprite>("head_guide.png"));
    hand.setAnchor(kBobbingFingertip);
    hand.setPosition(place);
    hand.run(forever(placeAt(place + kBob), moveTo(kStrokeSeconds, place)));
}

void HeadManager::addYuanGuideHead(const Node& node, float k) {
    EffectManager::getInstance().playScale(putOn(node, create<Sprite>("head_yuan.png"), k), k, k);
}

void HeadManager::addXuanZhuanGuideHead(const Node& node) {
    EffectManager::getInstance().addXuanZhuan(putOn(node, create<Sprite>("head_xuanzhuan.png")), 1);
}

void HeadManager::addParticleGuideHead(const Node& node, float k) {
    putOn(node, create<ParticleSystem>("head_quan.plist"), k);
}

void HeadManager::addJianTouDanGuideHead(const Node& node) {
    putSingleArrow(node);
}

void HeadManager::addJianTouDanXiaGuideHead(const Node& node) {
    putSingleArrow(node).setScaleY(-interfaceFactor());
}

void HeadManager::addJianTouGuideHead(const Node& node) {
    putDoubleArrow(node, {0, -kArrowGap}, kFingertip);
}

void HeadManager::addJianTouXiaGuideHead(const Node& node) {
    putDoubleArrow(node, {kArrowGap, 0}, kMiddle).setRotation(90);
}

void HeadManager::removeGuideHead() {
    layer().removeChildren(kMarker);
}

void HeadManager::removeGuideHead(const Node& node) {
    for (Node& marker : layer().children(kMarker)) {
        if (marker.tag() == node.tag() && !isArrow(marker)) {
            marker.removeFromParent();
            return;
        }
    }
}

} // namespace veltrow
