/*
 * Builds a page under a close bar and fills it with the policy text held by the manager. While
 * there is no text, a spinner turns and the view asks and looks again on a timer. Once there is,
 * the page is loaded anew, sized to the text and moved into a scroll view. Touches go to the close
 * button first and otherwise to the scroll view, which is found by name because it exists only
 * after the text has been shown.
 */
#include "dormant/policy/YinSiZhengCeKuangView.h"

#include "dormant/policy/YinSiZhengCeManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"
#include "engine/widget/ScrollView.h"

namespace veltrow {
namespace {

constexpr std::string_view kSpinner = "video_loading";
constexpr std::string_view kScrollView = "scroll_view";

constexpr float kSpinnerTurnSeconds = 8;
constexpr float kLookAgainSeconds = 0.5f;
constexpr float kTextWidth = 640;
constexpr float kTextSlack = 50;
/// The room below the text, in window heights.
constexpr float kFootRoom = 0.25f;

// The strip, the shift of the close bar and the height of the scroll view share this truncated
// value, so that their edges agree.
float wholeTopInset() {
    return std::trunc(topInset());
}

} // namespace

void YinSiZhengCeKuangView::onRun() {
    loadUIBg("yinsizhengcekuang/yinsizhengcekuang_shu_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover,
             kPanelDesignSize);
    loadPage();
    closeNode_ = addChild(
        ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_shu_close.csb",
                                         ALIGNTYPE::TopCentre, SCALETYPE::FullWidth, kPanelDesignSize));
    if (YinSiZhengCeManager::getInstance().getYinSiNeiRong().empty()) {
        addSpinner();
    }
    // The close bar must exist by now: this call moves it, and the next one may show the text at
    // once and measure the bar for the scroll view.
    addBuJu();
    addNeiRong();
}

void YinSiZhengCeKuangView::loadPage() {
    waitingPage_ = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_shu.csb",
                                                    ALIGNTYPE::TopCentre, SCALETYPE::Fit, kPanelDesignSize);
    // The view stays the owner and passes on a plain pointer, so that showText can later move the
    // page into the scroll container.
    setUINode(waitingPage_.get());
}

void YinSiZhengCeKuangView::addSpinner() {
    Sprite& spinner = add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinner);
    spinner.setPosition(windowSize().centre());
    spinner.setScale(interfaceFactor());
    spinner.run(forever(rotateBy(kSpinnerTurnSeconds, 360)));
}

void YinSiZhengCeKuangView::addBuJu() {
    constexpr Vec2 kTopMiddle{0.5f, 1};
    // Relative to where the bar is now, so a second call would lower it by the inset again.
    closeNode_->setY(closeNode_->y() - wholeTopInset());
    Sprite& strip = add<Sprite>("hei.png");
    strip.setAnchor(kTopMiddle);
    strip.setPosition(windowSize().at(kTopMiddle));
    strip.stretchTo({windowSize().width, wholeTopInset()});
}

void YinSiZhengCeKuangView::addNeiRong() {
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    if (policy.getYinSiNeiRong().empty()) {
        // Asking on each pass is harmless while a request is under way, as the manager ignores it,
        // and after a failure it serves as the retry.
        policy.addYinSiHttp();
        after(kLookAgainSeconds, [this] { addNeiRong(); });
    } else {
        showText(policy.getYinSiNeiRong());
    }
}

void YinSiZhengCeKuangView::showText(const std::string& text) {
    removeChild(kSpinner);
    // A fresh page: the waiting one may have been squeezed for the popup's entrance.
    loadPage();
    Label& info = ui().child<Label>("info");
    info.setTextArea({kTextWidth, 0});
    info.setText(text);
    // The height is measured from a layout with no set height, so the text must be set before this
    // and the final area after it.
    const float textHeight = info.textSize().height + kTextSlack;
    info.setTextArea({kTextWidth, textHeight});

    const Size window = windowSize();
    const float height = textHeight * ui().scale().x + window.height * kFootRoom;
    // The page was placed for a space one window high, and y points up, so it rises by the extra
    // height to keep its distance from the top. At scale 1, a text height of 2000 in a 1210 window
    // gives 2302.5 and a rise of 1092.5. A short text gives a negative difference and lowers the
    // page.
    ui().setY(ui().y() + height - window.height);
    ScrollView& scroller = addScrollView();
    scroller.container().addChild(std::move(waitingPage_));
    scroller.setContentSize({window.width, height});
    scroller.setOffset(scroller.minOffset());
}

ScrollView& YinSiZhengCeKuangView::addScrollView() {
    const float barHeight = std::trunc(closeNode_->child("tiao").size().height * closeNode_->scale().y);
    // What is left under the inset and the bar: a 1210 window with an inset of 40 and a bar of
    // 99.6, truncated to 99, leaves 1071.
    const Size size{windowSize().width, windowSize().height - wholeTopInset() - barHeight};
    ScrollView& scroller = add<ScrollView>(size, ScrollDirection::Vertical);
    scroller.setName(kScrollView);
    scroller.setPosition(fromWorld({}));
    scroller.setBounces(false);
    return scroller;
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(*closeNode_, {"close"}, touch.location));
    if (Node* scroller = find(kScrollView); scroller && !getClickNode()) {
        scroller->onTouchBegan(touch);
    }
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch) {
    if (Node* scroller = find(kScrollView); scroller && !getClickNode()) {
        scroller->onTouchMoved(touch);
    }
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch) {
    if (getClickNode()) {
        // The place where the finger lifts is not checked, so a touch that began on the button
        // closes the view even after sliding off. The view may be destroyed here, so use no
        // members afterwards.
        removeFromParent();
    } else if (Node* scroller = find(kScrollView)) {
        scroller->onTouchEnded(touch);
    }
}

} // namespace veltrow
