/*
 * Supplies what the mini-games' trays share: finding tools across pages, turning pages, selling
 * premium tools and carrying out a drag. A drag starts once `accepts` has checked the touch, the
 * price tag and the step. From then on the `ToolUse` in `use_` receives the moves and the release,
 * which also gives it up. The step belongs to the parent view, so the tray changes it there, after
 * a delay that leaves time for its own movement.
 */
#include "treatment/ZhiLiaoCaoZuoToolView.h"

#include "app/UiLayer.h"
#include "engine/action/Actions.h"
#include "services/GouMaiView.h"
#include "services/SoundManager.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"

namespace veltrow {
namespace {

constexpr std::string_view kPriceTag = "gongju_jinbi";
constexpr float kPageTurnSeconds = 0.5f;

} // namespace

ZhiLiaoCaoZuoView& ZhiLiaoCaoZuoToolView::view() const {
    // The tray must already be a direct child of such a view. Under a parent of another type this
    // cast throws `std::bad_cast`.
    return dynamic_cast<ZhiLiaoCaoZuoView&>(*parent());
}

Node& ZhiLiaoCaoZuoToolView::mouth() const {
    return view().mouth();
}

Node& ZhiLiaoCaoZuoToolView::sceneUI() const {
    return view().ui();
}

Node& ZhiLiaoCaoZuoToolView::tool(std::string_view name, std::optional<int> tag) const {
    const Node& pages = ui().child("tool");
    for (const Node& page : pages.children()) {
        if (Node* found = page.find(name, tag)) {
            return *found;
        }
    }
    return pages.child(name, tag);
}

void ZhiLiaoCaoZuoToolView::loadTray(std::string_view file) {
    loadUI(file, ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
}

void ZhiLiaoCaoZuoToolView::onRun() {
    for (Node& each : tools()) {
        if (!ZhiLiaoGongJuManager::getInstance().getIsGongJuLock(each)) {
            each.removeChild(kPriceTag);
        }
    }
}

void ZhiLiaoCaoZuoToolView::addFanYe(int page, bool animate) {
    Node& pages = ui().child("tool");
    // Pages lie side by side, one design width apart. Page 2 therefore shows "tool3" and shifts
    // the strip two widths to the left.
    const std::string shown = "tool" + std::to_string(page + 1);
    for (Node& each : pages.children()) {
        // All pages are visible during the turn, so the outgoing one can be seen sliding away. The
        // others hide after 0.5 seconds, just as long as the animated move takes.
        each.setVisible(true);
        if (each.name() != shown) {
            each.run(sequence(delay(kPageTurnSeconds), hide()));
        }
    }
    const Vec2 place{-kDesignSize.width * static_cast<float>(page), 0};
    if (animate) {
        SoundManager::getInstance().playAddTool();
        pages.run(moveTo(kPageTurnSeconds, place));
    } else {
        pages.setPosition(place);
    }
}

void ZhiLiaoCaoZuoToolView::changeStepAfter(float seconds, GAME_STEP next) {
    after(seconds, [this, next] { view().changeStep(next); });
}

void ZhiLiaoCaoZuoToolView::comeInFor(GAME_STEP next) {
    comeIn();
    changeStepAfter(kTrayInSeconds, next);
}

void ZhiLiaoCaoZuoToolView::comeInOnPage(int page, GAME_STEP next) {
    addFanYe(page, false);
    comeIn();
    changeStepAfter(kPageSeconds, next);
}

void ZhiLiaoCaoZuoToolView::turnToPage(int page, GAME_STEP next) {
    addFanYe(page, true);
    changeStepAfter(kPageSeconds, next);
}

void ZhiLiaoCaoZuoToolView::pointAtTools(std::string_view name) const {
    for (const Node& each : tools()) {
        // The ordinary and the premium variant share a name and differ in their tag, so more than
        // one tool can match.
        if (each.name() == name) {
            pointAt(each);
        }
    }
}

bool ZhiLiaoCaoZuoToolView::isTouched(std::string_view name) const {
    // A tray that makes way for a close-up can still be caught while it slides out. Its magnifier must not
    // open a second one.
    return getClickNode() && getClickNode()->name() == name && !view().hasCloseUp();
}

bool ZhiLiaoCaoZuoToolView::accepts(std::string_view name, GAME_STEP itsStep, ToolTerms terms) {
    // The sale comes before the step check. A locked tool can thus be bought at a step that has no
    // use for it, and it does not wobble then.
    if (!isTouched(name) || offerForSale(terms.price)) {
        return false;
    }
    if (step() != itsStep) {
        addClickNOAction(*getClickNode(), terms.restRotation);
    }
    return step() == itsStep;
}

bool ZhiLiaoCaoZuoToolView::offerForSale(int price) {
    Node* touched = getClickNode();
    if (!touched || !touched->find(kPriceTag)) {
        return false;
    }
    // The tag alone blocks the drag; the catalogue only decides whether the dialog opens. A tray
    // that skips the base `onRun` would therefore refuse even a tool that has been bought.
    if (ZhiLiaoGongJuManager::getInstance().getIsGongJuLock(*touched)) {
        // The game goes on under the dialog and may take the tray away: the coins still buy the tool.
        const auto unlock = [name = touched->name(), tag = touched->tag(), bought = Handle<>(touched)] {
            ZhiLiaoGongJuManager::getInstance().changeGongJu(name, tag);
            // Only the tag's removal needs the node, so only this part depends on the handle.
            if (bought) {
                bought->removeChild(kPriceTag);
            }
        };
        UiLayer::getInstance().addSUINode(create<GouMaiView>()).addJiaGe(price, touched, unlock);
    }
    return true;
}

void ZhiLiaoCaoZuoToolView::pickUp(const Touch& touch, Node& node, const Grip& grip) {
    clearHints();
    setDropNode(&node);
    onDropBegin(touch, grip.picture, false, grip.rotation, grip.scale);
    if (grip.isCentred && getDropingView()) {
        getDropingView()->setAnchor({0.5f, 0.5f});
    }
}

Vec2 ZhiLiaoCaoZuoToolView::tipOffset() const {
    // With no tool in hand the result is a default `Vec2`, so callers need no check of their own.
    return use_ && getDropingView() ? use_->tip().offsetOn(*getDropingView()) : Vec2{};
}

void ZhiLiaoCaoZuoToolView::onToolDropMoved(const Touch& touch) {
    // A hidden copy has done its work for this drag.
    if (use_ && getDropNode() && getDropingView() && getDropingView()->isVisible()) {
        use_->move(touch);
        onDropMove(touch);
    }
}

void ZhiLiaoCaoZuoToolView::onToolDropEnded(const Touch& touch) {
    // Taken out of the member first, so the drag is over even if the test below fails. The use
    // lives until this method returns, and a handler that starts another one does not destroy it
    // while it runs.
    const Owned<ToolUse> use = std::move(use_);
    if (use && getDropNode() && getDropingView()) {
        use->release(touch);
        onDropEnd(touch);
    }
}

} // namespace veltrow
