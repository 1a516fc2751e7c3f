/*
 * Gives views their hit tests, touch picking, shadows, popup backdrop and layout loading. A touch
 * typically goes through `pickClickNode`, which stores the node under the finger, and later code
 * asks for it by name. The view refers to its layouts and the picked node through handles, while
 * the layouts themselves are its children.
 */
#include "framework/BaseView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

/// Wide enough to cover the window wherever the banner or an animation moves the view.
constexpr float kGrayLayerWindows = 3;
constexpr float kGrayLayerFadeSeconds = 0.5f;

// Comes first in each test, so the call on the node behind it is reached only when there is one.
bool canBeHit(const Node* node) {
    return node && node->opacity() != 0 && node->isShown();
}

} // namespace

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
    return canBeHit(node) && node->hits(point);
}

bool BaseView::getIsClickNodeRect(const Node* node, Vec2 point, float side) {
    return canBeHit(node) && node->hits(point, side * interfaceFactor());
}

bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
    // The diameter is in the parent's units and is not multiplied by the interface factor. The
    // edge is outside: with a diameter of 100, a point 49 away hits and one 50 away misses.
    return canBeHit(node) && distance(node->worldToParent(point), node->position()) < diameter / 2;
}

// The order of the names is the priority: where nodes overlap, the earlier name wins. An absent
// child gives null, which counts as a miss.
Node* BaseView::firstHit(const Node& parent, std::initializer_list<std::string_view> names, Vec2 point) {
    for (const std::string_view name : names) {
        if (Node* node = parent.find(name); getIsClickNode(node, point)) {
            return node;
        }
    }
    return nullptr;
}

Node* BaseView::firstHit(const NodeList& nodes, Vec2 point) {
    for (Node& node : nodes) {
        if (getIsClickNode(node, point)) {
            return &node;
        }
    }
    return nullptr;
}

void BaseView::onTouchCancelled(const Touch& touch) {
    // The view is asked before anything is released, since `onTouchEnded` would already carry out
    // the action.
    if (commitsOnRelease(touch)) {
        abandonTouch(touch);
    } else {
        onTouchEnded(touch);
    }
}

bool BaseView::isClickNodeNamed(std::string_view name) const {
    const Node* picked = getClickNode();
    return picked && picked->name() == name;
}

bool BaseView::pickClickNode(std::initializer_list<std::string_view> names, const Touch& touch) {
    // A miss stores null, so the pick of an earlier touch cannot linger.
    setClickNode(firstHit(ui(), names, touch.location));
    return getClickNode() != nullptr;
}

Node* BaseView::getYingZi(const Node& node) {
    // Name and tag together find the shadow, so siblings with shadows of their own need different
    // tags.
    return node.parent() ? node.parent()->find(kShadowName, node.tag()) : nullptr;
}

void BaseView::setVisibleWithYingZi(Node& node, bool visible) {
    node.setVisible(visible);
    if (Node* shadow = getYingZi(node)) {
        shadow->setVisible(visible);
    }
}

void BaseView::playTapFeedback(Node& button, float restScale) {
    SoundManager::getInstance().playClickToolDouDou();
    EffectManager::getInstance().playToFlatToInit(button, restScale, restScale);
}

void BaseView::addGrayLayer() {
    Sprite& backdrop = add<Sprite>("common/hui.png");
    // `removeGrayLayer` finds the backdrop by this name.
    backdrop.setName(kGrayLayerName);
    backdrop.setPosition(windowSize().centre());
    backdrop.stretchTo(windowSize() * kGrayLayerWindows);
    // Starts invisible, so that the fade has somewhere to come from.
    backdrop.setOpacity(0);
    backdrop.run(fadeTo(kGrayLayerFadeSeconds, kOpaque));
}

Node& BaseView::loadUI(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    // A second call moves the handle to the new layout but leaves the earlier one among the
    // children.
    Node& layout = addChild(ReaderManager::getNodeFromStudio(file, align, scale, design));
    setUINode(&layout);
    return layout;
}

Node& BaseView::loadUIBg(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    // To lie behind the UI layout, this one has to be added before it.
    Node& layout = addChild(ReaderManager::getNodeFromStudio(file, align, scale, design));
    setUIBgNode(&layout);
    return layout;
}

} // namespace veltrow
