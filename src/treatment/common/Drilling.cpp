/*
 * Turns finger moves into drilling depth. Placing shows the drill variant that matches the tool's
 * tag; then grab, move and release drag it, and the gauge decides at the release whether drilling
 * goes on or onDone gets the result. putAway clears up afterwards and needs just the layout and
 * the tag, not the Drilling object.
 */
#include "treatment/common/Drilling.h"

#include "clinic/OpacityState.h"
#include "framework/BaseView.h"
#include "services/EffectManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"

namespace veltrow {
namespace {

constexpr Grip kDrillGrip{.rotation = -135};
/// From the placed drill's position to its tip, in shares of its size.
constexpr Vec2 kOrdinaryTip{-0.4f, -0.5f};
constexpr Vec2 kPremiumTip{-0.5f, 0.06f};
constexpr float kDepthPerMove = 4;
constexpr std::string_view kWhirr = "m_zhenliao/damo.mp3";

} // namespace

Drilling::Drilling(Node& layout, int toolTag, GaugeMarks marks, std::function<void(bool)> onDone)
    : layout_(layout), drill_(variantOf(layout, "damoqi", toolTag)),
      tipShare_(toolTag == ZhiLiaoGongJuManager::kOrdinaryTag ? kOrdinaryTip : kPremiumTip),
      gauge_(layout, toolTag, marks), onDone_(std::move(onDone)) {}

void Drilling::begin() const {
    gauge_.show();
    hintRubUpDown(layout_->child("damoqi1"));
}

void Drilling::putAway(const Node& layout, int toolTag) {
    Gauge(layout, toolTag).shrink();
    EffectManager::getInstance().removeToolEffect(variantOf(layout, "damoqi", toolTag));
}

bool Drilling::grab(const Touch& touch) {
    if (!BaseView::getIsClickNode(*drill_, touch.location)) {
        return false;
    }
    chuMoDian_ = touch.location;
    clearHints();
    startLoop(kWhirr);
    return true;
}

void Drilling::move(const Touch& touch) {
    Node& drill = *drill_;
    drill.setPosition(drill.position() + draggedBy(drill, chuMoDian_, touch.location));
    chuMoDian_ = touch.location;
    // The tip is worked out from the drill's position and moved to world space, like a touch
    // location. A drill 100 wide and 200 high with the ordinary share has its tip 40 to the left
    // of and 100 below its position.
    const Vec2 tip = drill.parentToWorld(drill.position() + drill.size().at(tipShare_));
    if (BaseView::getIsClickNode(layout_->child("yachi"), tip)) {
        goDeeper();
    }
}

void Drilling::goDeeper() const {
    // Five moves on the tooth ask for 20 in total, however short they are.
    gauge_.advance(kDepthPerMove);
    Node& crack = layout_->child("yachi/liehen");
    if (!gauge_.isOverdone()) {
        layout_->child("yachi/heise").setOpacity(static_cast<int>(gauge_.doneAsOpacity()));
    } else if (!crack.isVisible()) {
        // The hidden crack guards this branch: the cry and the growth come at the first overdone
        // move, not at each later one.
        cry();
        crack.setScale(1);
        growIn(crack);
    }
}

void Drilling::release() {
    stopLoop(kWhirr);
    if (gauge_.isDone()) {
        onDone_(gauge_.isOverdone());
    } else {
        keepInReach(*drill_);
        hintRubUpDown(layout_->child("damoqi1"));
    }
}

Placing placeDrill(Node& layout, std::function<void(int tag)> onPlaced, GAME_STEP next) {
    const auto stand = [scene = Handle<>(layout), onPlaced = std::move(onPlaced)](Node& tool, Node&) {
        variantOf(*scene, "damoqi", tool.tag()).setOpacity(OpacityState::kFull);
        // Hands over the tag that startDrilling and putAway later need.
        onPlaced(tool.tag());
        burst(scene->child("damoqi1"));
    };
    return Placing({.grip = kDrillGrip,
                    .targets = layout.child("yachi/heise"),
                    .sendsTrayAway = true,
                    .onPlaced = stand,
                    .next = next});
}

} // namespace veltrow
