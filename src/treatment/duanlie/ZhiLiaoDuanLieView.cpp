/*
 * Leads the treatment of broken teeth and does the part that needs no tool from the tray. A
 * finished drag changes the step here; `decodeStep` does the scene's share and then hands the step
 * to the tray. After the lamp is placed the view runs alone: the lamp slides in, waits for a tap,
 * and shines while the damaged pieces fade into whole teeth. The pen also calls back here for its
 * next dot.
 */
#include "treatment/duanlie/ZhiLiaoDuanLieView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/PoweredTool.h"
#include "treatment/common/Progress.h"
#include "treatment/duanlie/ZhiLiaoDuanLieToolView.h"

namespace veltrow {
namespace {

constexpr float kDotScale = 1.5f;
constexpr float kLampInSeconds = 1;
constexpr std::string_view kLampHum = "m_zhenliao/ziwaideng.mp3";
constexpr float kCureSeconds = Progress::kRunSeconds;
constexpr Vec2 kSway{20, 0};
/// From one side to the other; the cure lasts three of them.
constexpr float kSwaySeconds = kCureSeconds / 3;

} // namespace

void ZhiLiaoDuanLieView::onRun() {
    // Everything in the scene starts hidden, and later steps show what they need, such as the
    // lamp.
    setVisibilityOfAll(loadScene("m_csb/zhiliao_duanlie.csb").children(), false);
    addTray<ZhiLiaoDuanLieToolView>();
    EffectManager::getInstance().playFade(beam());
    // Comes last because entering a step already uses the tray.
    changeStep(GAME_STEP::DuanLieTrayIn);
}

void ZhiLiaoDuanLieView::decodeStep() {
    switch (step()) {
    case GAME_STEP::DuanLieJoinDots:
        // Done on entering the step that follows the grinding. A retry goes to the tray alone, so
        // the bar is not shrunk again while the pen is in use.
        Progress(ui()).shrinkAndHide();
        tick(tray().tool("damoqi"));
        break;
    case GAME_STEP::DuanLiePlaceLamp:
        Progress(ui()).shrinkAndHide();
        tick(tray().tool("tianchong"));
        break;
    case GAME_STEP::DuanLieLampIn:
        bringLampIn();
        break;
    case GAME_STEP::DuanLieSwitchOn:
        HeadManager::getInstance().addClickHead(lamp(), HEADPOSITION::Anchor, true);
        break;
    case GAME_STEP::DuanLieCure:
        shine();
        mendTeeth();
        // The teeth and the lamp's sway both take `kCureSeconds`, so the game ends a pause after
        // they are done.
        changeStepAfter(kCureSeconds + kPauseSeconds, GAME_STEP::DuanLieEnd);
        break;
    case GAME_STEP::DuanLieEnd:
        endGame(JiBingId::kBrokenTooth, kApplauseSeconds);
        break;
    default:
        break;
    }
    // The tray follows last, on every step, including those that it ignores.
    tray().changeStep(step());
}

// The order of the children is the order of joining. The pen hides an unjoined dot at its release,
// which makes that dot the first hidden one again.
void ZhiLiaoDuanLieView::addDuanLieDian() {
    const NodeList toCome = hiddenOnes(mouth().child("duanlie_dian").children());
    if (!toCome.empty()) {
        Node& dot = toCome.front();
        dot.setVisible(true);
        EffectManager::getInstance().playScale(dot, kDotScale, kDotScale);
    }
}

// Touches count only on the lamp and only in this step, so once the cure has begun a second tap
// cannot start it again.
bool ZhiLiaoDuanLieView::onTouchBegan(const Touch& touch) {
    return step() == GAME_STEP::DuanLieSwitchOn && getIsClickNode(lamp(), touch.location);
}

void ZhiLiaoDuanLieView::onTouchEnded(const Touch&) {
    PoweredTool::click();
    changeStep(GAME_STEP::DuanLieCure);
}

void ZhiLiaoDuanLieView::bringLampIn() {
    // Read before the lamp is moved aside, since the layout's position is where the slide must
    // end. The start is one design width to the right of it.
    const Vec2 place = lamp().position();
    lamp().setVisible(true);
    beam().setVisible(false);
    lamp().setX(place.x + kDesignSize.width);
    SoundManager::getInstance().playAddTool();
    lamp().run(
        sequence(moveTo(kLampInSeconds, place), call([this] { changeStep(GAME_STEP::DuanLieSwitchOn); })));
}

// Sound, bar and sway run side by side for the same time, and the end of the sway switches off the
// hum and the lamp's effect.
void ZhiLiaoDuanLieView::shine() {
    startLoop(kLampHum);
    Progress(ui()).fillByItself(false);
    beam().setVisible(true);
    const Vec2 place = lamp().position();
    const auto leave = [this] {
        stopLoop(kLampHum);
        EffectManager::getInstance().removeToolEffect(lamp());
    };
    // The legs last a half, one, one and a half sway, three in all, which fills `kCureSeconds`.
    // From x = 300 the lamp goes to 280, 320, 280 and back to 300; the half legs cover 20 and the
    // whole ones 40, so the speed stays even.
    lamp().run(sequence(moveTo(kSwaySeconds / 2, place - kSway), moveTo(kSwaySeconds, place + kSway),
                        moveTo(kSwaySeconds, place - kSway), moveTo(kSwaySeconds / 2, place), call(leave)));
}

void ZhiLiaoDuanLieView::mendTeeth() {
    const Node& illness = mouth().child("duanlie");
    // The broken pieces tell by their tags which whole teeth to bring back; the other teeth are
    // left as they are.
    for (const Node& piece : illness.child("duanlie").children()) {
        for (Node& tooth : withTag(mouth().child("yachi/ya").children(), piece.tag())) {
            tooth.setVisible(true);
            // Set before the fade so that the tooth does not flash up at full strength over the
            // broken one.
            tooth.setOpacity(OpacityState::kGone);
            tooth.run(fadeTo(kCureSeconds, OpacityState::kFull));
        }
    }
    // Clears what the stages have left, mould and filling included, in the same time as the teeth
    // appear. Only the pieces fade, not the groups that hold them.
    for (const Node& stage : illness.children()) {
        for (Node& piece : stage.children()) {
            piece.run(fadeTo(kCureSeconds, OpacityState::kGone));
        }
    }
}

} // namespace veltrow
