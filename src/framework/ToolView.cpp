/*
 * Runs a tray of tools: decides whether a touch is a tap or a drag, slides the tray in and out,
 * and animates tools and their shadows. `onEnter` records where each tool rests, and `putAtRest`
 * relies on those records to undo the movements. A touched tool becomes the click node; once a
 * drag is accepted the click node is cleared, and the rest of the touch goes to the drop methods.
 * Boxes are pairs of tools, open and closed, of which `onDecodeHeZiState` shows one.
 */
#include "framework/ToolView.h"

#include "app/ScreenManager.h"
#include "bridge/RewardVideoManager.h"
#include "dormant/collection/CollectionManager.h"
#include "engine/action/Actions.h"
#include "services/SoundManager.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr std::string_view kBackground = "bg";
constexpr std::string_view kDecoration = "noclick";
constexpr std::string_view kOpenBox = "_kai";
constexpr std::string_view kClosedBox = "_guan";

constexpr float kLockBadgeHeight = 0.2f;
constexpr float kLeaveTrayDistance = 60;
constexpr float kTapTolerance = 50;

constexpr float kSlideDistance = 400;
constexpr float kSlideSeconds = 0.5f;

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 50;
constexpr float kRockSeconds = 0.5f;
constexpr float kTappedRock = 15;
constexpr float kDraggedRock = 20;
constexpr float kLiftSeconds = 0.2f;
constexpr Vec2 kLift{0, 30};
constexpr Color kGreyedOut{100, 100, 100};

/// Where a tray that leaves that way ends up, from its place on the screen.
Vec2 exitOffset(TOOL_COME_ROTAION direction) {
    const ScreenManager& screen = ScreenManager::getInstance();
    switch (direction) {
    case TOOL_COME_ROTAION::Leftwards:
        return {-kSlideDistance * screen.getScreenFullScaleX(), 0};
    case TOOL_COME_ROTAION::Rightwards:
        return {kSlideDistance * screen.getScreenFullScaleX(), 0};
    // Any other direction means downwards.
    default:
        return {0, -kSlideDistance * screen.getScreenFullScaleY()};
    }
}

/// Sets only the coordinate along which the tray travels.
void placeAlong(Node& tray, TOOL_COME_ROTAION direction, Vec2 place) {
    if (direction == TOOL_COME_ROTAION::Leftwards || direction == TOOL_COME_ROTAION::Rightwards) {
        tray.setX(place.x);
    } else {
        tray.setY(place.y);
    }
}

// The group's name is included because tools in different groups may share a name. Callers compare
// the tag as well.
std::string keyOf(const Node& tool) {
    return (tool.parent() ? tool.parent()->name() : "") + tool.name();
}

// A shadow belongs to the tool beside it in the same group that has the same tag.
NodeList shadowsOf(const Node& tool) {
    NodeList shadows = tool.parent() ? tool.parent()->children(BaseView::kShadowName) : NodeList{};
    std::erase_if(shadows, [&](const Node& shadow) { return shadow.tag() != tool.tag(); });
    return shadows;
}

void setShadowsVisible(const Node& tool, bool visible) {
    for (Node& shadow : shadowsOf(tool)) {
        shadow.setVisible(visible);
    }
}

// The move is relative, so two lifts without `putAtRest` between them raise the tool by 60.
void lift(Node& tool) {
    tool.run(moveBy(kLiftSeconds, kLift));
    setShadowsVisible(tool, false);
}

// Swings about rotation 0, not the resting rotation, and goes on until the tool's actions are
// stopped.
void rock(Node& tool, float degrees) {
    tool.run(forever(rotateTo(kRockSeconds, -degrees), rotateTo(kRockSeconds, degrees)));
}

/// The box that a tool of that name is one state of; empty if it is not that state of any.
std::string_view boxOf(std::string_view name, std::string_view state) {
    return name.ends_with(state) ? name.substr(0, name.size() - state.size()) : std::string_view{};
}

} // namespace

void ToolView::onEnter() {
    // Replaces any drop type chosen before the view entered.
    dropType_ = TOOL_DROP_TYPE::AtTouchDown;
    DropView::onEnter();
    for (Node& tool : tools()) {
        toolPositions_.push_back({keyOf(tool), tool.tag(), tool.position(), tool.rotation()});
        RewardVideoManager::getInstance().addNodeLock(tool, kLockBadgeHeight);
    }
}

// Takes the children of every group, so shadows, decoration and backgrounds are among them.
NodeList ToolView::tools() const {
    NodeList all;
    for (const Node& group : ui().child("tool").children()) {
        std::ranges::copy(group.children(), std::back_inserter(all));
    }
    return all;
}

Node* ToolView::toolAt(Vec2 point) const {
    for (const Node& group : ui().child("tool").children()) {
        NodeList topFirst = group.children();
        // Later children are drawn on top, so they are tried first. This holds within a group;
        // between groups the earlier one wins.
        std::ranges::reverse(topFirst);
        for (Node& tool : topFirst) {
            // The background is not skipped: it claims the touch, though `isTap` never lets it
            // count as a tap.
            if (tool.name() != kDecoration && tool.name() != kShadowName && getIsClickNode(tool, point)) {
                return &tool;
            }
        }
    }
    return nullptr;
}

// For the rest of a touch, a click node means a possible tap and none means a drag.

bool ToolView::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    isDragAborted_ = false;
    setClickNode(toolAt(touch.location));
    if (!getClickNode()) {
        return false;
    }
    if (dropType_ == TOOL_DROP_TYPE::AtTouchDown) {
        offerDrag(touch);
    }
    return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
    if (const Node* tool = getClickNode()) {
        if (dropType_ == TOOL_DROP_TYPE::AfterLeavingTray && tool->name() != kBackground &&
            hasLeftTray(touch.location)) {
            offerDrag(touch);
        }
    } else if (!isDragAborted_) {
        onToolDropMoved(touch);
    }
}

void ToolView::onTouchEnded(const Touch& touch) {
    if (Node* tool = getClickNode()) {
        endTap(*tool, touch);
    } else if (!isDragAborted_) {
        CollectionManager::getInstance().openCollect();
        onToolDropEnded(touch);
    }
}

// Needs a click node. A locked tool, or one whose drag `onToolDropBegan` refuses, keeps it and can
// still be tapped. It is cleared only afterwards, so `onToolDropBegan` can read it.
void ToolView::offerDrag(const Touch& touch) {
    if (!RewardVideoManager::getInstance().getNodeIsLock(*getClickNode()) && onToolDropBegan(touch)) {
        setClickNode(nullptr);
    }
}

bool ToolView::hasLeftTray(Vec2 point) const {
    // Out of the tray means to the left for a vertical tray and upwards for a horizontal one.
    // Moving along the tray or the other way never counts.
    const float outwards = isVertical_ ? touchStart_.x - point.x : point.y - touchStart_.y;
    return outwards >= kLeaveTrayDistance * interfaceFactor();
}

bool ToolView::isTap(const Node& tool, const Touch& touch) const {
    const Vec2 moved = touch.location - touchStart_;
    // Each axis is measured by itself and fractions are dropped, so 50.9 still passes and 51 does
    // not.
    return std::trunc(std::max(std::abs(moved.x), std::abs(moved.y))) <= kTapTolerance &&
           tool.name() != kBackground;
}

bool ToolView::commitsOnRelease(const Touch& touch) const {
    const Node* tool = getClickNode();
    return tool && isTap(*tool, touch) && RewardVideoManager::getInstance().getNodeIsLock(*tool);
}

void ToolView::endTap(Node& tool, const Touch& touch) {
    if (!isTap(tool, touch)) {
        return;
    }
    SoundManager::getInstance().playClickTool();
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    // A locked tool makes the click sound too, but then leads to the video manager instead of
    // `onToolClick`.
    if (videos.getNodeIsLock(tool)) {
        videos.onClickNodeLock(tool, true);
        return;
    }
    CollectionManager::getInstance().openCollect();
    onToolClick(touch);
}

void ToolView::addComeAction(TOOL_COME_ROTAION direction, bool block) {
    if (block) {
        clearEvent(true);
    }
    setVisible(true);
    // Also ends an exit still under way, whose final `hide()` would make the arriving tray vanish.
    stopActions();
    SoundManager::getInstance().playAddTool();
    // Sideways it comes from the side opposite to the one it would leave by.
    placeAlong(*this, direction, exitOffset(direction) * Vec2{-1, 1});
    run(sequence(moveTo(kSlideSeconds, {}), call([this, block] {
                     if (block) {
                         clearEvent(false);
                     }
                 })));
}

// Touches blocked for a hiding tray are not released at the end of the exit; `addComeAction` with
// `block` does that.
void ToolView::beginExit(bool hide) {
    if (hide) {
        clearEvent(true);
    }
    stopActions();
    SoundManager::getInstance().playAddTool();
}

void ToolView::addExitAction(TOOL_COME_ROTAION direction, bool hide) {
    beginExit(hide);
    Owned<Action> slide = moveTo(kSlideSeconds, exitOffset(direction));
    // The namespace is needed because the parameter `hide` conceals the function.
    run(hide ? sequence(std::move(slide), veltrow::hide()) : std::move(slide));
}

void ToolView::addExitActionNow(TOOL_COME_ROTAION direction, bool hide) {
    beginExit(hide);
    placeAlong(*this, direction, exitOffset(direction));
    if (hide) {
        setVisible(false);
    }
}

void ToolView::addTanChuBtn(Node& node) {
    constexpr Vec2 kOffset{200, 0};
    constexpr float kStagger = 0.2f;
    float start = 0.1f;
    for (Node& button : node.children()) {
        const Vec2 place = button.position();
        button.setVisible(false);
        button.run(sequence(delay(start), show(), placeAt(place + kOffset),
                            moveTo(kSlideSeconds, place, Ease::BackOut)));
        start += kStagger;
    }
    clearEvent(true);
    after(start + kSlideSeconds, [this] { clearEvent(false); });
}

void ToolView::putAtRest(Node& tool) const {
    // An action left running would move the tool away from its place again.
    tool.stopActions();
    const std::string key = keyOf(tool);
    const auto home = std::ranges::find_if(
        toolPositions_, [&](const TOOLPOSITION& each) { return each.name == key && each.tag == tool.tag(); });
    // A tool without a record, such as one moved to another group since `onEnter`, is stopped but
    // stays where it is.
    if (home != toolPositions_.end()) {
        tool.setPosition(home->position);
        tool.setRotation(home->rotation);
    }
}

void ToolView::initTool() {
    for (Node& tool : tools()) {
        putAtRest(tool);
        tool.setVisible(true);
    }
    // Everything was just made visible, both states of each box included. Null closes all the
    // boxes, which hides the open states again.
    onDecodeHeZiState(nullptr);
}

// Tapping "red_guan" shows "red_kai" in its place and closes every other box. Any other tool, an
// open box included, leaves `opened` empty, and all boxes close.
void ToolView::onDecodeHeZiState(const Node* tapped) {
    const std::string_view opened = tapped ? boxOf(tapped->name(), kClosedBox) : std::string_view{};
    if (!opened.empty()) {
        // Keeps the last box opened, even after it closes.
        openHeZi_ = opened;
    }
    for (Node& tool : tools()) {
        if (const std::string_view open = boxOf(tool.name(), kOpenBox); !open.empty()) {
            setVisibleWithYingZi(tool, open == opened);
        } else if (const std::string_view closed = boxOf(tool.name(), kClosedBox); !closed.empty()) {
            setVisibleWithYingZi(tool, closed != opened);
        }
    }
}

void ToolView::onToolClickJump() {
    if (Node* tool = getClickNode()) {
        tool->run(jumpTo(kJumpSeconds, tool->position(), kJumpHeight));
        for (Node& shadow : shadowsOf(*tool)) {
            // The shadow is away exactly as long as the jump lasts.
            shadow.run(sequence(hide(), delay(kJumpSeconds), show()));
        }
    }
}

void ToolView::onToolClickMove() {
    if (Node* tool = getClickNode()) {
        lift(*tool);
    }
}

void ToolView::onToolClickGray() {
    if (Node* tool = getClickNode()) {
        // The tint outlasts `putAtRest`, which restores only position and rotation.
        tool->setColor(kGreyedOut);
        setShadowsVisible(*tool, false);
    }
}

void ToolView::onToolClickShake() {
    if (Node* tool = getClickNode()) {
        rock(*tool, kTappedRock);
    }
}

void ToolView::onToolClickDropMove() {
    if (Node* tool = getDropNode()) {
        // Both run together, since one changes the rotation and the other the position.
        rock(*tool, kDraggedRock);
        lift(*tool);
    }
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    if (!tool) {
        initTool();
        return;
    }
    putAtRest(*tool);
    // A tool hidden meanwhile, such as a box's other state, must not get its shadow back.
    if (tool->isVisible()) {
        setShadowsVisible(*tool, true);
    }
}

void ToolView::onForeverJumpTool(std::string_view name, bool reset) {
    if (reset) {
        // Puts the tool back in its resting place first. Without it the jump repeats from wherever
        // the tool is now.
        initTool();
    }
    for (Node& tool : tools()) {
        if (tool.name() == name) {
            tool.stopActions();
            tool.run(forever(jumpTo(kJumpSeconds, tool.position(), kJumpHeight)));
            for (Node& shadow : shadowsOf(tool)) {
                // Opacity is used because other methods switch the shadows' visibility, which
                // would bring them back under the jumping tool.
                shadow.setOpacity(0);
            }
            return;
        }
    }
}

} // namespace veltrow
