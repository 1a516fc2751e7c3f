/*
 * Takes the medicine stick through its stages in the tray. The stick in the bottle is one node
 * throughout: it starts at kGone, is shown when the dragged stick touches the bottle, dips by
 * timed actions, and is then handed to the rubbing as the node to lift. Each stage relies on what
 * the one before left in the tray, so the order matters.
 */
#include "treatment/common/Medicine.h"

#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {
namespace {

constexpr std::string_view kBottle = "xiaoyanyao_ping";
constexpr std::string_view kDippedStick = "xiaoyanyao_ping/xiaoyanyao_tu";
constexpr std::string_view kDipSound = "m_zhenliao/zhanye.mp3";

constexpr Grip kDryGrip{.rotation = 45};
constexpr Tip kDryEnd{.byWidth = {-0.5f, 0}};
constexpr Grip kLoadedGrip{.picture = "m_zhenliao/gongju/s_xyg_1.png", .rotation = 45, .scale = 0.7f};

constexpr float kBottleScale = 0.59f;
constexpr Vec2 kSqueezedScale{kBottleScale, 0.57f};
constexpr float kSqueezeSeconds = 0.1f;
constexpr float kBetweenSqueezes = 0.4f;
constexpr Vec2 kDipLift{0, 27};
constexpr float kDipSeconds = 0.3f;

Owned<Action> squeeze() {
    return sequence(scaleTo(kSqueezeSeconds, kSqueezedScale), scaleTo(kSqueezeSeconds, kBottleScale));
}

} // namespace

void emptyMedicineBottle(const ZhiLiaoCaoZuoToolView& tray) {
    tray.tool(kDippedStick).setOpacity(OpacityState::kGone);
}

Placing loadMedicineStick(const ZhiLiaoCaoZuoToolView& tray, GAME_STEP next) {
    // Both arguments are ignored: the node to show is neither the dragged tool nor the bottle, but
    // the stick inside it.
    const auto standInBottle = [stick = Handle<>(tray.tool(kDippedStick))](Node&, Node&) {
        stick->setOpacity(OpacityState::kFull);
        burst(*stick);
    };
    return Placing({.grip = kDryGrip,
                    .tip = kDryEnd,
                    .targets = tray.tool(kBottle),
                    .usesToolUp = true,
                    .onPlaced = standInBottle,
                    .next = next});
}

void dipMedicineStick(ZhiLiaoCaoZuoToolView& tray, GAME_STEP next) {
    // Timed to the stick, which is down at 0.3 s and again at 0.9 s: 0.3 + 0.2 for a squeeze + 0.4
    // = 0.9. Change these durations together.
    tray.tool(kBottle).run(sequence(delay(kDipSeconds), squeeze(), delay(kBetweenSqueezes), squeeze()));

    Node& stick = tray.tool(kDippedStick);
    const Vec2 rest = stick.position();
    stick.setPosition(rest + kDipLift);
    // The step changes at 0.9 s, while the second squeeze runs until 1.1 s.
    stick.run(sequence(moveTo(kDipSeconds, rest), sound(kDipSound), moveTo(kDipSeconds, rest + kDipLift),
                       moveTo(kDipSeconds, rest), sound(kDipSound),
                       call([&tray, next] { tray.view().changeStep(next); })));
}

Rubbing applyMedicine(const ZhiLiaoCaoZuoToolView& tray, const Medication& medication) {
    return Rubbing({.grip = kLoadedGrip,
                    .tip = {.byWidth = upperLeft(medication.tipShare)},
                    .lifted = tray.tool(kDippedStick),
                    .patches = *medication.swelling,
                    .hasRings = medication.hasRing,
                    .next = medication.next});
}

} // namespace veltrow
