/*
 * Plays the treatment screen and its mini-games. A Dentist is made for a single turn; it looks up
 * a lesson for the view's step and, without one, follows the hints, taking the tool under a
 * guiding hand to where an Aim points. An Aim is asked before each move and ends the gesture by
 * giving no point, so one can wrap another, as untilGaugeHasHadEnough does. What must outlast the
 * turn, such as mistakes already made, is kept by the Autoplayer.
 */
#include "harness/play/Dentist.h"

#include "app/HeadLayer.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/ZhiLiaoView.h"
#include "treatment/common/Gauge.h"

#include <map>

namespace veltrow {
namespace {

/// The furthest that the finger travels in a frame.
constexpr float kStride = 45;
constexpr float kWiggle = 3;
// Ends a gesture that nothing else ends, so that a stuck step gives the turn back.
constexpr int kMostMoves = 600;
/// By then a tool has settled in the hand.
constexpr double kSettleSeconds = 0.5;
/// How far into a zone of the gauge the player goes.
constexpr float kIntoZone = 8;
constexpr int kMovesBeforeLettingGo = 14;
constexpr float kPullPerMove = 4;
constexpr float kUnderHand = 10;

// A local static for the same reason as the list of lessons: StepLesson objects fill it before
// main, in no fixed order between files.
std::map<GAME_STEP, void (*)(Dentist&)>& stepLessons() {
    static std::map<GAME_STEP, void (*)(Dentist&)> all;
    return all;
}

std::vector<Node*> markers(std::string_view picture) {
    return descendants(HeadLayer::getInstance(),
                       [&](const Node& each) { return factsOf(each).picture == picture; });
}

bool isForSale(const Node& tool) {
    return tool.find("gongju_jinbi") != nullptr;
}

bool isOnScreen(const Node& node) {
    return Rect::of(windowSize()).contains(centreOf(node));
}

/// Those that a finger could pick up now.
std::vector<Node*> toolsOnShow(const ZhiLiaoCaoZuoToolView& tray) {
    // The tray is nested as pages, page, tool, so only grandchildren count. The excluded names are
    // parts of a page that are not tools.
    const Node& pages = tray.ui().child("tool");
    return descendants(pages, [&](const Node& each) {
        return each.parent()->parent() == &pages && each.name() != "yingzi" && each.name() != "noclick" &&
               each.name() != "bg" && isOnScreen(each) && BaseView::getIsClickNode(each, centreOf(each));
    });
}

Vec2 towards(Vec2 from, Vec2 to) {
    const float way = distance(from, to);
    // From x = 0 to x = 100 the finger goes to 45, 90 and then 100. A distance of zero takes the
    // first branch, so nothing is divided by zero.
    return way <= kStride ? to : mix(from, to, kStride / way);
}

const Lesson kMiniGame(+[](Autoplayer& player, ZhiLiaoCaoZuoView& view) {
    Dentist(player, view).takeTurn();
});

const Lesson kTreatmentScreen(+[](Autoplayer& player, ZhiLiaoView& view) {
    if (!view.isTouchEnabled()) {
        return;
    }
    for (const Node& icon : visibleOnes(view.ui().child("tuoban").children())) {
        // The first visible icon without a duigou is opened. The lesson goes on only when every
        // one has it.
        if (!icon.find("duigou")) {
            player.look("illnesses");
            player.tapIfThere(&icon);
            return;
        }
    }
    const Node& next = view.ui().child("qian/next");
    // The mouth is tapped as long as it can be. After that the turn passes until the next button
    // has grown to full size.
    if (player.tapIfThere(view.bingRenNode->find("dazui/zui")) || next.scale().x < 1) {
        return;
    }
    player.look("pay");
    if (player.habits.collects && player.firstTime(view, "video")) {
        // The second button is tried only if the first could not be tapped.
        player.tapIfThere(findAny(view, "shipin3")) || player.tapIfThere(findAny(view, "shipin4"));
        player.game().wait(2);
    } else {
        player.tapIfThere(&next);
    }
});

} // namespace

StepLesson::StepLesson(std::initializer_list<GAME_STEP> steps, void (*play)(Dentist&)) {
    for (const GAME_STEP step : steps) {
        // Teaching a step twice replaces the earlier lesson.
        stepLessons()[step] = play;
    }
}

void Dentist::takeTurn() {
    const std::string step = std::to_string(static_cast<int>(view().step()));
    // No gesture is made, so the autoplayer steps the game and the step's new nodes can appear.
    if (player_.firstTime(view(), "see " + step)) {
        return; // A frame for what the step has just begun.
    }
    look("step");
    const auto lesson = stepLessons().find(view().step());
    if (lesson == stepLessons().end()) {
        followHints();
    } else {
        lesson->second(*this);
    }
}

void Dentist::look(const std::string& what, std::optional<Vec2> point) {
    player_.look(std::to_string(static_cast<int>(view().step())) + "-" + what, point);
}

bool Dentist::blunders(const std::string& how) {
    // The step is part of the deed, so each mistake can be made once in every step, not just once
    // per view.
    return isCareless() && player_.firstTime(view(), how + std::to_string(static_cast<int>(view().step())));
}

Node* Dentist::hintedTool() const {
    Node* chosen = nullptr;
    for (Node* tool : toolsOnShow(view().tray())) {
        for (const Node* hand : markers("head_guide.png")) {
            // The hand must share the tool's tag and stand over it sideways; its height is
            // ignored. For a tool from x = 100 to 160, a hand from 90 to 170 counts.
            const bool isUnder = hand->tag() == tool->tag() &&
                                 tool->worldBox().min.x - kUnderHand <= hand->x() &&
                                 hand->x() <= tool->worldBox().max.x + kUnderHand;
            // The first match is kept unless a premium one turns up, and tools that are for sale
            // are passed over.
            const bool isBetter = !chosen || tool->tag() == ZhiLiaoGongJuManager::kPremiumTag;
            if (isUnder && isBetter && !isForSale(*tool)) {
                chosen = tool;
            }
        }
    }
    return chosen;
}

void Dentist::followHints(const Aim& aim) {
    if (const Node* tool = hintedTool()) {
        // An empty aim means the rings. While the tray does not take touches the turn passes, and
        // a mistake uses up the turn, so the right gesture comes later.
        if (view().tray().isTouchEnabled() && !makeMistake(*tool)) {
            use(*tool, aim ? aim : atRings());
        }
    } else if (const Node* hand = HeadLayer::getInstance().find("click_head")) {
        finger().tap(hand->worldPosition());
    }
}

bool Dentist::makeMistake(const Node& tool) {
    for (const Node* other : toolsOnShow(view().tray())) {
        // A collector taps something for sale once per view, even when careful. Wrong tools are
        // for the careless, each name once per step.
        const bool shops = player_.habits.collects && isForSale(*other) && player_.firstTime(view(), "shop");
        if (shops || (other->name() != tool.name() && blunders("grab " + other->name()))) {
            finger().tap(*other);
            return true;
        }
    }
    if (blunders("drop")) {
        // Lets go 3 points from where the tool was picked up, far from any target.
        finger().drag(tool, centreOf(tool) + Vec2{kWiggle, 0}, 2);
        return true;
    }
    return false;
}

Vec2 Dentist::wiggled(Vec2 point) const {
    // Keeps the finger moving once it has arrived: at (100, 50) it is sent to (103, 50), and from
    // there back to (100, 50).
    return distance(point, finger().position()) < 1 ? point + Vec2{kWiggle, 0} : point;
}

void Dentist::use(const Node& tool, const Aim& aim) {
    const ZhiLiaoCaoZuoToolView& tray = view().tray();
    const auto isInHand = [&] {
        // The view is tested first, because a move can finish the step and destroy the view
        // together with its tray.
        return view_ && tray.getDropingView() && tray.getDropingView()->isVisible();
    };
    finger().down(tool);
    player_.game().wait(kSettleSeconds);
    for (int moves = 0; moves < kMostMoves && isInHand(); ++moves) {
        const std::optional<Vec2> target = aim();
        if (!target) {
            break;
        }
        // The working end of the tool is not under the finger. With an offset of (0, 80), the
        // finger must go to (200, 220) for the tip to reach (200, 300).
        const Vec2 tip = finger().position() + tray.tipOffset();
        if (distance(tip, *target) < 4 * kStride) {
            look("near", tip);
        }
        // The move count leaves the tool some time to take effect before the picture is taken.
        if (distance(tip, *target) < kStride && moves > kMovesBeforeLettingGo) {
            look("at-work", tip);
        }
        finger().move(wiggled(towards(finger().position(), *target - tray.tipOffset())));
    }
    // Lifts the finger whichever way the loop ended.
    finger().up();
}

Dentist::Aim Dentist::atRings() {
    return []() -> std::optional<Vec2> {
        // The rings are looked up anew for each move, so the tool follows them from place to place
        // and is let go when none is left.
        const std::vector<Node*> rings = markers("head_yuan.png");
        return rings.empty() ? std::nullopt : std::optional(rings.front()->worldPosition());
    };
}

Dentist::Aim Dentist::at(Node& target) {
    // A handle, as the target may vanish during the gesture; the aim then gives no point.
    return [node = Handle<>(target)] { return node ? std::optional(centreOf(*node)) : std::nullopt; };
}

Dentist::Aim Dentist::untilGaugeHasHadEnough(Aim aim) const {
    // Holds `this`, so the result must not be kept beyond the Dentist's turn.
    return [this, aim = std::move(aim)] { return hasGaugeHadEnough() ? std::nullopt : aim(); };
}

bool Dentist::hasGaugeHadEnough() const {
    const Node& gauge = view().ui().child("jindu");
    // The bar's picture tells which tool is in use. A bar without a picture counts as ordinary.
    const bool isPremium = factsOf(gauge.child("bar")).picture.value_or("").ends_with("s_jindu_1.png");
    const GaugeMarks marks;
    // Carelessness comes first, so a careless player overruns the gauge with either tool. A zone
    // that began at 100 would count as reached at 108.
    const float zone = isCareless() ? marks.overdone : isPremium ? marks.premiumDone : marks.done;
    return gauge.child("tiao").x() >= zone + kIntoZone;
}

void Dentist::fillWater() {
    Node& water = view().mouth().child("shui");
    // The count lives in the aim and grows with each move, so a careless player lets go at the
    // 14th, once per step. Otherwise the tool follows the water until it leaves the hand.
    followHints([this, &water, moves = 0]() mutable -> std::optional<Vec2> {
        if (++moves == kMovesBeforeLettingGo && blunders("let go")) {
            return std::nullopt;
        }
        return centreOf(water);
    });
}

Node& Dentist::placed(const char* stem) const {
    Node& premium = variantOf(view().ui(), stem, ZhiLiaoGongJuManager::kPremiumTag);
    // A premium tool that is hidden or fully faded does not count as placed. The ordinary one is
    // then returned without such a test.
    const bool isPremium = premium.isVisible() && premium.opacity() > OpacityState::kEmpty;
    return isPremium ? premium : variantOf(view().ui(), stem, ZhiLiaoGongJuManager::kOrdinaryTag);
}

void Dentist::runPoweredTool(const char* stem) {
    const Node& tool = placed(stem);
    // At full opacity the tool has not been started, so this tap starts it. Later taps stop it,
    // and while the gauge still needs time the turn passes.
    if (tool.opacity() == OpacityState::kFull) {
        finger().tap(tool);
    } else if (hasGaugeHadEnough()) {
        look("enough");
        finger().tap(tool);
    } else if (blunders("stop early")) {
        finger().tap(tool);
    }
}

void Dentist::hold(Vec2 where, const Aim& next) {
    const GAME_STEP step = view().step();
    // Letting go early means after 7 moves. The step is remembered above because holding on into
    // the next step would act on something else.
    const int mostMoves = blunders("let go") ? kMovesBeforeLettingGo / 2 : kMostMoves;
    finger().down(where);
    for (int moves = 0; moves < mostMoves && view_ && view().step() == step; ++moves) {
        const std::optional<Vec2> target = next();
        if (!target) {
            look("enough");
            break;
        }
        finger().move(wiggled(towards(finger().position(), *target)));
    }
    finger().up();
}

void Dentist::drill() {
    const Node& drill = placed("damoqi");
    const Node& tooth = view().ui().child("yachi");
    // The tip's offset from the drill's position, as shares of its size; it differs between the
    // two drills.
    const Vec2 share = drill.name() == "damoqi1" ? Vec2{-0.4f, -0.5f} : Vec2{-0.5f, 0.06f};
    const Vec2 tip = drill.parentToWorld(drill.position() + drill.size().at(share));
    // If the tip is already on the tooth the finger stays and only wiggles. Otherwise it travels
    // as far as the tip has to go, to a goal fixed before the drill moves.
    const Vec2 way = BaseView::getIsClickNode(tooth, tip) ? Vec2{} : centreOf(tooth) - tip;
    hold(centreOf(drill), untilGaugeHasHadEnough([goal = centreOf(drill) + way] { return goal; }));
}

void Dentist::pullDown(const char* stem) {
    hold(centreOf(placed(stem)), untilGaugeHasHadEnough([this] {
             // The goal stays 4 points below the finger, so it is never reached: 25 moves pull 100
             // points down, until the gauge ends it.
             return finger().position() - Vec2{0, kPullPerMove};
         }));
}

void Dentist::rock() {
    const Vec2 handle = centreOf(view().ui().child("qianzi").childAt(0));
    const Aim onHandle = [handle] { return handle; };
    const Node* gauge = view().ui().find("jindu");
    const bool hasBar = view().ui().child("jindutiao").isVisible();
    // The aim stands still, so the wiggle does the rocking. Without a gauge, or with the bar
    // showing, the hold lasts until the step changes or the moves run out.
    hold(handle, gauge && !hasBar ? untilGaugeHasHadEnough(onHandle) : onHandle);
}

void Dentist::tweeze(const NodeList& pieces) {
    followHints([this, pieces]() -> std::optional<Vec2> {
        const NodeList left = visibleOnes(pieces);
        if (left.empty()) {
            return std::nullopt;
        }
        // While no piece is at kGone, the tweezers head for the first visible one. As soon as one
        // is, they head for the panzi, where a careless player lets go once on the way.
        if (withOpacity(left, OpacityState::kGone).empty()) {
            return centreOf(left.front());
        }
        return blunders("let go") ? std::nullopt : std::optional(centreOf(view().ui().child("panzi")));
    });
}

} // namespace veltrow
