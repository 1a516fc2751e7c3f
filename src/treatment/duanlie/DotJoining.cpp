/*
 * Lets the pen join dots that the view reveals one at a time, with a band of ink stretched from
 * the last joined dot to the nib. Tags tie it together: a dot shares its tag with the line that it
 * completes, and each multiple of five closes an outline. Progress lives in the nodes, not in this
 * object: a hidden dot is still to come, a visible one at full opacity is waiting, and any other
 * visible one is joined. A new drag therefore resumes where the last one stopped.
 */
#include "treatment/duanlie/DotJoining.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/DrawLineManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "treatment/common/Cues.h"
#include "treatment/duanlie/ZhiLiaoDuanLieView.h"

namespace veltrow {
namespace {

constexpr Grip kPenGrip{.picture = "m_zhenliao/gongju_gai/s_lxb_3.png", .scale = 0.7f};
constexpr Tip kNib{.byWidth = {-0.5f, 0}, .byHeight = {0, 0.5f}};
constexpr float kDotReach = 50;
constexpr int kDotsPerCrack = 5;
constexpr float kInkWidth = 10;
constexpr Color kInk{255, 0, 0};
constexpr float kCloseSeconds = 0.3f;

void fadeOutUpTo(const NodeList& nodes, int lastTag) {
    for (Node& node : nodes) {
        if (node.tag() <= lastTag) {
            node.run(fadeTo(kCloseSeconds, OpacityState::kGone));
        }
    }
}

} // namespace

DotJoining::DotJoining() : ToolUse(kPenGrip, kNib) {}

void DotJoining::onBegin() {
    showNextDot();
}

void DotJoining::onMove() {
    DrawLineManager::getInstance().onDrawMoveZhiLine(tipPoint(), kInkWidth, kInk);
    if (Node* dot = firstTouched(waitingDots(), kDotReach)) {
        join(*dot);
        // Tags have to count from 1 in joining order for this to hold: dots 1 to 5 make the first
        // outline, 6 to 10 the second.
        if (dot->tag() % kDotsPerCrack == 0) {
            closeCrack(dot->tag());
        }
        // Comes after the join, which takes the old dot out of the waiting ones. With no dot left
        // it does nothing, and the game moves on at the release.
        showNextDot();
    }
}

void DotJoining::onRelease() {
    DrawLineManager::getInstance().removeDraw();
    for (Node& dot : waitingDots()) {
        dot.stopActions(); // The next drag starts its pulse afresh.
        // Hidden again, the dot counts as still to come. So the check below sees unfinished work,
        // and the next drag is shown this same dot first.
        dot.setVisible(false);
    }
    if (hiddenOnes(dots()).empty()) {
        goOn(GAME_STEP::DuanLieFillerPage);
    } else {
        retry();
    }
}

NodeList DotJoining::dots() const {
    return tray().mouth().child("duanlie_dian").children();
}

NodeList DotJoining::lines() const {
    return tray().mouth().child("duanlie_xian").children();
}

NodeList DotJoining::waitingDots() const {
    return withOpacity(visibleOnes(dots()), OpacityState::kFull);
}

void DotJoining::showNextDot() const {
    tray().view().as<ZhiLiaoDuanLieView>().addDuanLieDian();
}

void DotJoining::join(Node& dot) const {
    dot.stopActions();
    // Takes the dot out of `waitingDots`, so that later moves over it do not join it again.
    dot.setOpacity(OpacityState::kMarked);
    dot.as<Sprite>().setPicture("m_zhenliao/duanlie/ren/m_shang_6.png");
    ParManager::getInstance().addWanChengParticle(dot, false);
    SoundManager::getInstance().playMaoPao();

    DrawLineManager& band = DrawLineManager::getInstance();
    // The old band is replaced by one that starts at the nib's present place, not at the dot's
    // centre.
    band.removeDraw();
    band.addDraw(tray().sceneUI());
    band.onDrawBegin(tipPoint());
    setVisibilityOfAll(withTag(lines(), dot.tag()), true);
}

void DotJoining::closeCrack(int lastDot) const {
    // Removes the band that `join` has just begun, so that no ink leads from one outline to the
    // next.
    DrawLineManager::getInstance().removeDraw();
    // Reaches back to the earlier outlines too, which have already been sent to opacity 0. Faded
    // dots stay visible, so they still count as joined.
    fadeOutUpTo(dots(), lastDot);
    fadeOutUpTo(lines(), lastDot);
    // Dot 5 gives child 0 and dot 10 gives child 1, so the moulds must be in the order of the
    // outlines.
    Node& mould = tray().mouth().child("duanlie/buya").childAt(lastDot / kDotsPerCrack - 1);
    mould.run(fadeTo(kCloseSeconds, OpacityState::kFull));
    burst(mould);
}

} // namespace veltrow
