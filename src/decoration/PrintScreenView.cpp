/*
 * Shows a fresh snapshot in a framed panel with buttons to close it or pass the picture on.
 * Opening plays the camera effect, dims the background and fits the snapshot into the frame. The
 * panel takes every touch while it is up, and PrintScreenManager does the saving. Closing slides
 * it out to the right, settles the banner and removes it.
 */
#include "decoration/PrintScreenView.h"

#include "bridge/BannerCovers.h"
#include "bridge/SDKManager.h"
#include "decoration/PrintScreenManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/TouchPriority.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kClose = "close";
constexpr std::string_view kEmail = "email";
constexpr std::string_view kPhoto = "photo";
constexpr float kCloseSeconds = 0.5f;

} // namespace

void PrintScreenView::onEnter() {
    listenForTouches({TouchPriority::kScreenshotPanel});
}

void PrintScreenView::onRun() {
    setName(kPrintScreenViewName);
    EffectManager::getInstance().addPrintScreen();
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");
    addGrayLayer();
    loadUI("printscreen/printscreen.csb", ALIGNTYPE::Centre, SCALETYPE::Stretch, kPanelDesignSize);
    addSnapshot();
    arrangeButtons();
}

void PrintScreenView::addSnapshot() {
    Node& holder = ui().child("png");
    Sprite& snapshot = holder.add<Sprite>(PrintScreenManager::getInstance().printScreen());
    snapshot.setName("print_screen");
    snapshot.setPosition(holder.size().centre());
    const Size frame = ui().child("core").box().size();
    // The snapshot is as large as the window, so the ratio fits it to the frame: a frame 600 wide
    // in a window 1200 wide gives 0.5.
    snapshot.setScale({frame.width / windowSize().width, frame.height / windowSize().height});
}

void PrintScreenView::arrangeButtons() {
    // The layout is stretched to the window; its buttons are to stay round.
    const Vec2 stretch = ui().scale();
    for (const std::string_view name : {kClose, kEmail, kPhoto}) {
        if (stretch.x > stretch.y) {
            ui().child(name).setScaleX(stretch.y / stretch.x);
        } else {
            ui().child(name).setScaleY(stretch.x / stretch.y);
        }
    }
    ui().child(kEmail).setVisible(false);
    // With the e-mail button hidden, the photo button takes the middle, given in the layout's
    // design units.
    ui().child(kPhoto).setX(kPanelDesignSize.centre().x);
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    pickClickNode({kClose, kEmail, kPhoto}, touch);
    // Claimed even when no button is hit, so that touches do not reach what lies below;
    // onTouchEnded then finds no node and does nothing.
    return true;
}

void PrintScreenView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    if (!button) {
        return;
    }
    if (button->name() == kClose) {
        close();
        return;
    }
    SoundManager::getInstance().playClickToolDouDou();
    if (button->name() == kPhoto) {
        PrintScreenManager::getInstance().savePrintScreen();
    } else {
        PrintScreenManager::getInstance().sendEmailPrintScreen();
    }
}

void PrintScreenView::close() {
    // Keeps a second press from starting another close during the slide.
    clearEvent(true);
    SoundManager::getInstance().playAddTool();
    if (Node* backdrop = find(kGrayLayerName)) {
        // A fade that is still running would work against this one.
        backdrop->stopActions();
        backdrop->run(fadeTo(kCloseSeconds, 0));
    }
    ui().run(sequence(moveBy(kCloseSeconds, {windowSize().width, 0}), call([this] {
                          // A panel opened meanwhile asks for the banner when it closes in its turn.
                          if (!isBannerCoveredBesides(*this)) {
                              SDKManager::getInstance().showBanner();
                          }
                          removeFromParent();
                      })));
}

} // namespace veltrow
