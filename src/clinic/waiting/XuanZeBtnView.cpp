/*
 * Shows the buttons of two albums, each with a mark that is lit while that album's list of news
 * has entries. The panel is loaded hidden and checks both lists every half second; addAction later
 * slides it into place. A tap first passes the tutorial's filter, then opens an album, empties its
 * list and puts out its mark. Opening the patients' album also finishes the tutorial if that was
 * the step it was waiting for.
 */
#include "clinic/waiting/XuanZeBtnView.h"

#include "app/ButtonLayer.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/albums/BingRenView.h"
#include "clinic/albums/JiBingView.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/XinShouManager.h"

namespace veltrow {
namespace {

constexpr float kSlideDistance = 120;
constexpr float kSlideSeconds = 0.5f;
constexpr float kMarkRefreshSeconds = 0.5f;

} // namespace

void XuanZeBtnView::onRun() {
    loadUI("m_csb/xuanze_btn.csb", ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
    ReaderManager::preload(JiBingView::kLayout);
    ReaderManager::preload(BingRenView::kLayout);
    setVisible(false);
    EffectManager::getInstance().playScale(ui().child("jibing/new"));
    EffectManager::getInstance().playScale(ui().child("bingren/new"));
    // News can be added to the lists at any time without telling this panel, so the marks are
    // polled.
    run(forever(call([this] { addJiBingNew(); }), call([this] { addBingRenNew(); }),
                delay(kMarkRefreshSeconds)));
}

void XuanZeBtnView::addAction() {
    setVisible(true);
    // The distance follows the screen scale: at 1.5 the panel starts at -180 and rises to 0.
    setY(-kSlideDistance * ScreenManager::getInstance().getScreenFullScaleX());
    run(moveTo(kSlideSeconds, {}));
}

void XuanZeBtnView::addJiBingNew() {
    ui().child("jibing/new").setVisible(!JiBingManager::getInstance().jiBingTuJianNew.empty());
}

void XuanZeBtnView::addBingRenNew() {
    ui().child("bingren/new").setVisible(!BingRenManager::getInstance().bingRenTuJianNew.empty());
}

bool XuanZeBtnView::onTouchBegan(const Touch& touch) {
    const int index = XinShouManager::getInstance().getXinShouIndex();
    // Tested first, so at this step the illnesses' button stays dead whatever the general rule
    // below would allow.
    if (index == XinShouManager::kAlbumHint) {
        return pickClickNode({"bingren"}, touch);
    }
    return index > XinShouManager::kPatientHint && pickClickNode({"bingren", "jibing"}, touch);
}

void XuanZeBtnView::onTouchEnded(const Touch&) {
    Node& button = *getClickNode();
    playTapFeedback(button);
    if (button.name() == "jibing") {
        openIllnesses();
    } else {
        openPatients();
    }
}

// An album draws its marks when it is made, so its list of news can be emptied right afterwards.

void XuanZeBtnView::openIllnesses() {
    UiLayer::getInstance().addSUINode(create<JiBingView>());
    JiBingManager::getInstance().jiBingTuJianNew.clear();
    // Puts the mark out at once instead of at the next poll.
    addJiBingNew();
}

void XuanZeBtnView::openPatients() {
    UiLayer::getInstance().addSUINode(create<BingRenView>());
    BingRenManager::getInstance().bingRenTuJianNew.clear();
    addBingRenNew();

    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.getXinShouIndex() == XinShouManager::kAlbumHint) {
        // Takes back the clearEvent(true) that XuanZeView::resumeTutorial gave the ButtonLayer for
        // this step.
        ButtonLayer::getInstance().clearEvent(false);
        tutorial.setXinShouIndex(XinShouManager::kFinished);
        tutorial.removeQuan();
    }
}

} // namespace veltrow
