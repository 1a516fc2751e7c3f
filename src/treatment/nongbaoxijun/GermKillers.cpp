/*
 * Lets the player sweep a lamp over the germs, killing those its beam touches. The opacity of a
 * germ is its state: livingGerms() returns those at kFull, and zap() takes a germ out of that set
 * at once. When the set is empty the step moves to NongBaoCountdownOver, and the release then
 * decides between going on and trying again.
 */
#include "treatment/nongbaoxijun/GermKillers.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Cues.h"

namespace veltrow {
namespace {

constexpr Grip kLampGrip{.picture = "m_zhenliao/gongju/s_sjd_3.png", .rotation = 140, .scale = 0.7f};
constexpr Vec2 kButtonOnLamp{70.9f, 231.9f};
constexpr Vec2 kBeamOnLamp{73.2f, -121.4f};
constexpr int kDimBeam = 155;
constexpr float kFlickerSeconds = 0.5f;
constexpr float kBeamReach = 100;

constexpr Vec2 kSinking{0, -100};
constexpr float kSinkSeconds = 0.6f;

void zap(Node& germ) {
    playSound("m_zhenliao/chongzijiao.mp3");
    removeRing(germ);
    // Marks the germ as dead before the sinking starts, so a later move cannot hit it again and
    // the empty check in onMove() is right immediately.
    germ.setOpacity(OpacityState::kMarked);
    // Has to come before sinkAway(), or it would stop the sinking as well.
    germ.stopActions();
    germ.setScaleY(-1);
    sinkAway(germ);
}

} // namespace

// The target is taken from the position at the call: a germ at height 300 ends at 200, fading over
// the same 0.6 seconds.
void sinkAway(Node& germ) {
    germ.run(together(fadeTo(kSinkSeconds, OpacityState::kGone),
                      moveTo(kSinkSeconds, germ.position() + kSinking)));
}

GermLamp::GermLamp() : ToolUse(kLampGrip, kTiltedPoint) {}

NodeList GermLamp::livingGerms() const {
    return withOpacity(tray().sceneUI().child("xijun").children(), OpacityState::kFull);
}

void GermLamp::onBegin() {
    copy().add<Sprite>("m_zhenliao/gongju/s_sjd_2.png").setPosition(kButtonOnLamp);
    Sprite& beam = copy().add<Sprite>("m_zhenliao/gongju/s_sjd_1.png");
    beam.setPosition(kBeamOnLamp);
    beam.run(forever(fadeTo(kFlickerSeconds, kDimBeam), fadeTo(kFlickerSeconds, Node::kOpaque)));
    ring(livingGerms());
}

void GermLamp::onMove() {
    // The step can change while the lamp is still held, and from then on the beam does no harm.
    if (tray().step() != GAME_STEP::NongBaoZap) {
        return;
    }
    // At most one germ dies per move, even when several are in reach.
    if (Node* germ = firstTouched(livingGerms(), kBeamReach)) {
        zap(*germ);
        if (livingGerms().empty()) {
            tray().view().changeStep(GAME_STEP::NongBaoCountdownOver);
        }
    }
}

void GermLamp::onRelease() {
    // After a time-out the game has gone on by itself, and its hints must stay.
    if (tray().step() == GAME_STEP::NongBaoCountdownOver) {
        goOn(GAME_STEP::NongBaoZapped);
    } else if (tray().step() == GAME_STEP::NongBaoZap) {
        // Living germs remain and the step still runs, so the lamp can be picked up again.
        retry();
    }
}

} // namespace veltrow
