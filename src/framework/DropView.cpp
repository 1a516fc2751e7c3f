/*
 * Drags a copy of a tray node over the effect layer while the node itself waits in its place,
 * usually hidden. `setDropNode` comes first, then `onDropBegin`, any number of moves, and one of
 * the two ends. `onDropEnd` lets the copy fly back and `onDropEndOther` removes it at once, but
 * both finish in `putBack`, which shows the node and clears the state. The file-wide `dragging`
 * handle names the view in charge, so that a scene change can break off its drag without knowing
 * the view.
 */
#include "framework/DropView.h"

#include "app/ButtonLayer.h"
#include "app/EffectLayer.h"
#include "engine/action/Actions.h"
#include "engine/widget/MotionStreak.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

/// The finger holds the copy near its lower right, so that it does not cover it.
constexpr Vec2 kGrip{0.8f, 0.2f};
// Counts the levels below the dragged node; anything deeper is missing from the copy.
constexpr int kCopiedLevels = 4;

constexpr float kPickUpScale = 0.8f;
constexpr float kPickUpTilt = 30;
constexpr float kSettleSeconds = 0.5f;

constexpr float kFlightSeconds = 0.3f;
constexpr int kFlightOpacity = 100;

constexpr float kStreakFadeSeconds = 1;
constexpr float kStreakMinSegment = 1;
constexpr float kStreakWidth = 10;

/// The view whose copy is under the finger or on its way back. The copy blocks new touches, so there is one.
Handle<DropView> dragging;

// Each node is copied flat and its children are then added to that copy, one level less each time.
void copyChildren(const Node& from, Node& to, int levels) {
    if (levels > 0) {
        for (const Node& child : from.children()) {
            copyChildren(child, to.addChild(DropView::addReaderDropView(child)), levels - 1);
        }
    }
}

// Leaves the handle empty whether or not the node still exists, so ending a drag twice does no
// harm.
template <class T>
void removeAndForget(Handle<T>& node) {
    if (node) {
        node->removeFromParent();
    }
    node.reset();
}

} // namespace

Owned<Node> DropView::addReaderDropView(const Node& node) {
    Owned<Node> copy;
    // A sprite brings its picture along; any other node becomes an empty one of the same size,
    // which still holds its children in place.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        auto picture = create<Sprite>();
        picture->copyPicture(*sprite);
        copy = std::move(picture);
    } else {
        copy = create<Node>();
        copy->setSize(node.size());
    }
    copy->setAnchor(node.anchor());
    copy->setName(node.name());
    copy->setVisible(node.isVisible());
    copy->setOpacity(node.opacity());
    copy->setScale(node.scale());
    copy->setPosition(node.position());
    return copy;
}

Owned<Sprite> DropView::makeCopy(std::string_view fileName) const {
    // A named picture replaces the node entirely: its size, scale and children are not taken over.
    if (!fileName.empty()) {
        return create<Sprite>(fileName);
    }
    // The copy is a sprite even if the node is not. It then has no picture of its own and just
    // carries the copied children.
    auto copy = create<Sprite>();
    if (const auto* sprite = dynamic_cast<const Sprite*>(dropNode_.get())) {
        copy->copyPicture(*sprite);
    }
    copy->setSize(dropNode_->size());
    copy->setScale(dropNode_->scale().x);
    copyChildren(*dropNode_, *copy, kCopiedLevels);
    return copy;
}

// Needs a drop node, even when the copy shows a named picture.
void DropView::onDropBegin(const Touch& touch, std::string_view fileName, bool keepVisible, float rotation,
                           float scale, bool withStreak) {
    HeadManager::getInstance().setMoveHeadVisible(false);
    ButtonLayer::getInstance().onDropStartAction();
    SoundManager::getInstance().playEffect("drop_music.mp3");

    // A copy left over from a drag that was never ended would block every touch.
    removeAndForget(dropingView_);
    removeAndForget(streak_);
    isFlyingBack_ = false;
    dragging = this;

    // Added before it is placed, because `worldToParent` needs the parent.
    Sprite& copy = EffectLayer::getInstance().addChild(makeCopy(fileName), EffectLayer::kDragCopyZ);
    dropingView_ = copy;
    copy.setName(EffectLayer::kDragCopyName);
    copy.setAnchor(kGrip);
    copy.setPosition(copy.worldToParent(touch.location));

    // The effect layer does not apply the interface factor, so the copy takes it on itself. At a
    // scale of 0.5 and a factor of 1.2 it is picked up at 0.48 and settles at 0.6 times `scale`.
    const Vec2 onScreen = copy.scale() * interfaceFactor();
    copy.setScale(onScreen * kPickUpScale);
    copy.setRotation(rotation + kPickUpTilt);
    copy.run(together(scaleTo(kSettleSeconds, onScreen * scale, Ease::BackOut),
                      rotateTo(kSettleSeconds, rotation)));

    if (keepVisible) {
        dropNode_->setVisible(true);
    } else {
        setVisibleWithYingZi(*dropNode_, false);
    }
    if (withStreak) {
        addStreak(copy.position());
    }
}

void DropView::addStreak(Vec2 position) {
    streak_ = EffectLayer::getInstance().add<MotionStreak>(StreakSettings{
        kStreakFadeSeconds, kStreakMinSegment, kStreakWidth * interfaceFactor(), kWhite, "streak.png"});
    streak_->setPosition(position);
}

void DropView::onDropMove(const Touch& touch) {
    // During the flight back the finger no longer steers the copy.
    if (!dropingView_ || isFlyingBack_) {
        return;
    }
    dropingView_->setPosition(dropingView_->worldToParent(touch.location));
    if (streak_) {
        // Copy and streak are both children of the effect layer, so the position can be handed
        // over as it is.
        streak_->setPosition(dropingView_->position());
    }
}

void DropView::onDropEnd(const Touch&) {
    release();
    // Without the node there is no target, and without a copy in the scene nothing can fly, so the
    // drag ends at once. A second call during the flight leaves it running.
    if (!dropNode_ || !dropingView_ || !dropingView_->isInScene()) {
        putBack();
    } else if (!isFlyingBack_) {
        flyBack();
    }
}

void DropView::onDropEndOther(const Touch&) {
    release();
    putBack();
}

void DropView::abortDrag() {
    if (DropView* view = dragging.get()) {
        // Set before the drag ends, so that the view can already tell an abort from a normal end.
        view->isDragAborted_ = true;
        view->onDropEndOther();
    }
}

void DropView::onExit() {
    // Just the view in charge cleans up, since `release` changes the head and the buttons, which
    // another view's drag may be using.
    if (dragging == this) {
        onDropEndOther();
    }
}

// Undoes what `onDropBegin` did to the head and the buttons and drops the streak. The copy and the
// node are left to `flyBack` or `putBack`.
void DropView::release() {
    HeadManager::getInstance().setMoveHeadVisible(true);
    ButtonLayer::getInstance().onDropEndAction();
    removeAndForget(streak_);
}

void DropView::flyBack() {
    isFlyingBack_ = true;
    Sprite& copy = *dropingView_;
    // A node at opacity 0 has been used up, so its copy leaves the screen instead.
    const Vec2 target = dropNode_->opacity() != 0 ? dropNode_->worldPosition()
                                                  : copy.position() - Vec2{windowSize().width, 0};
    copy.run(together(moveTo(kFlightSeconds, target), fadeTo(kFlightSeconds, kFlightOpacity)));
    // Waits as long as the flight lasts. The callback holds a handle because the copy lives in the
    // effect layer and may outlast this view.
    copy.after(kFlightSeconds, [view = Handle<DropView>(this)] {
        if (view) {
            view->putBack();
        }
    });
}

void DropView::putBack() {
    removeAndForget(dropingView_);
    if (dropNode_) {
        // Has to come before the handle is cleared. The shadow is shown again too, even if
        // `keepVisible` had left it alone.
        setVisibleWithYingZi(*dropNode_, true);
    }
    dropNode_.reset();
    isFlyingBack_ = false;
    // Another view may have started a drag in the meantime, and its claim must stay.
    if (dragging == this) {
        dragging.reset();
    }
}

} // namespace veltrow
