/*
 * Handles the paste and the toothbrushes while they are held. Polishing counts moves on the
 * progress bar and finishes by itself when the bar is full. Brushing advances the gauge of the
 * game view with each move on the teeth and is judged only on release: too little leaves the brush
 * lying for another try, enough leads to the braces, and too much leads to the swab first.
 */
#include "treatment/zouxing/Cleaning.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/scene/Sprite.h"
#include "services/ParManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Progress.h"
#include "treatment/zouxing/ZhiLiaoZouXingView.h"

namespace veltrow {
namespace {

constexpr std::string_view kScrubSound = "m_zhenliao/shuaya.mp3";

constexpr Tip kPasteEnd{.byHeight = {0, -0.4f}};
constexpr float kPasteReach = 100;

constexpr Grip kOrdinaryBrush{.picture = "m_zhenliao/gongju/s_ys_1.png", .rotation = 45, .scale = 0.7f};
constexpr Grip kPremiumBrush{.picture = "m_zhenliao/gongju/s_ys_2.png", .rotation = 45, .scale = 0.7f};
constexpr Tip kBrushHead{.byWidth = upperLeft(0.38f)};
constexpr Vec2 kFoamOnBrush{62, 36};
constexpr float kGaugePerStroke = 2;

NodeList teethOf(const Node& mouth) {
    return {mouth.child("zui"), mouth.child("zui1"), mouth.child("zui2")};
}

} // namespace

Polishing::Polishing() : ToolUse({}, kPasteEnd) {}

void Polishing::onPickUp() {
    // Also when it was the jar that was touched.
    tray().pickUp(touch(), tray().tool("paoguanggao"), grip());
}

void Polishing::onBegin() {
    ring(tray().mouth().child("zuizhong"));
    const Progress progress(tray().sceneUI());
    progress.show();
    hintRubUpDown(progress.node());
}

// A move counts if it touches one of the mouth parts or comes within reach of the middle. It adds
// one percent, and the bar itself keeps the count, since Progress is made anew for each move.
void Polishing::onMove() {
    const Node& middle = tray().mouth().child("zuizhong");
    if (!firstTouched(teethOf(tray().mouth())) && !touches(middle, kPasteReach)) {
        return;
    }
    const Progress progress(tray().sceneUI());
    progress.setPercent(progress.percent() + 1);
    playWorkSound(kScrubSound);
    if (progress.isFull()) {
        burst(middle);
        finish(GAME_STEP::ZouXingSparkle);
    }
}

// Any tag but kOrdinaryTag means the premium brush. lyingBrush makes the same split, so the two
// must change together.
Brushing::Brushing(int toolTag)
    : ToolUse(toolTag == ZhiLiaoGongJuManager::kOrdinaryTag ? kOrdinaryBrush : kPremiumBrush, kBrushHead) {}

ZhiLiaoZouXingView& Brushing::game() const {
    return tray().view().as<ZhiLiaoZouXingView>();
}

Node& Brushing::lyingBrush() const {
    return tray().tool(tool().tag() == ZhiLiaoGongJuManager::kOrdinaryTag ? "yashua1_tuo" : "yashua2_tuo");
}

void Brushing::onBegin() {
    // Only the brush in the tray has this name. One picked up from where it lay is called
    // yashua1_tuo or yashua2_tuo, and by then the tray has already been sent away.
    if (tool().name() == "yashua") {
        tray().addExitActionNow(TOOL_COME_ROTAION::Downwards, false);
    }
    // Must be set before the gauge is shown, because the game view picks the gauge by this tag.
    game().yaShuaTag = tool().tag();
    game().addYaShuaJinDu();
    Node& foam = ParManager::getInstance().addNodeParticle("m_zhenliao/paopao.plist", copy());
    foam.setZ(-1);
    foam.setPosition(kFoamOnBrush);
}

void Brushing::onMove() {
    if (!firstTouched(teethOf(tray().mouth()))) {
        return;
    }
    game().gauge().advance(kGaugePerStroke);
    if (game().gauge().isOverdone()) {
        bleed();
    }
    playWorkSound(kScrubSound);
}

// Called for each move past the mark, so it takes only the spots that are still hidden, and the
// cry depends on there being one.
void Brushing::bleed() const {
    const NodeList fresh = hiddenOnes(tray().mouth().child("xue").children());
    for (Node& spot : fresh) {
        fadeIn(spot);
    }
    if (!fresh.empty()) {
        cry();
    }
}

// The held copy disappears, and the lying brush takes over where the touch ended if the teeth are
// not done. The position is converted first, as the touch is in world coordinates and the brush is
// placed within its parent.
void Brushing::onRelease() {
    game().removeYaShuaJinDu();
    copy().setVisible(false);
    tool().setVisible(true);

    Node& lying = lyingBrush();
    if (game().gauge().isDone()) {
        lying.setOpacity(OpacityState::kGone);
        // Kept beyond this step: the tray reads it on the braces page to know whether the swab has
        // brought it back.
        game().isHurt = game().gauge().isOverdone();
        goOn(game().isHurt ? GAME_STEP::ZouXingSwabTrayIn : GAME_STEP::ZouXingBracesPage);
    } else {
        lying.setOpacity(OpacityState::kFull);
        lying.setPosition(lying.worldToParent(touch().location));
        keepInReach(lying);
    }
}

} // namespace veltrow
