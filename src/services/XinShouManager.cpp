/*
 * Tracks how far the tutorial has come and shows the hint for that position. `addStep` picks its
 * text from the stored index, so the index has to be set before it is called. A hint changes three
 * things together: the view on the tutorial layer, the height of the head layer and the click
 * head. `removeQuan` reverts all three.
 */
#include "services/XinShouManager.h"

#include "app/HeadLayer.h"
#include "app/SceneZ.h"
#include "app/XinShouLayer.h"
#include "services/HeadManager.h"
#include "services/LocalManager.h"
#include "services/XinShouQuanView.h"

namespace veltrow {

namespace {

constexpr std::string_view kHintName = "xinshou_quan";
constexpr int kSpeechBox = 2;

/// Null where the tutorial shows no hint.
const char* textIdAt(int index) {
    switch (index) {
    case XinShouManager::kPatientHint:
        return "xinshou1";
    case XinShouManager::kScanHint:
        return "xinshou2";
    case XinShouManager::kAlbumHint:
        return "xinshou3";
    default:
        return nullptr;
    }
}

} // namespace

XinShouManager& XinShouManager::getInstance() {
    static XinShouManager instance;
    return instance;
}

void XinShouManager::setXinShouIndex(int index) {
    index_ = index;
    // Only finished hints are saved: setting 4 writes nothing, so a restart during the scan hint
    // resumes from 3.
    if (index == kPatientDone || index == kScanDone || index == kFinished) {
        LocalManager::getInstance().writeLocal_XinShou();
    }
}

void XinShouManager::addStep(const Node& node) {
    removeQuan();
    if (const char* textId = textIdAt(index_)) {
        addQuan(node, textId, kSpeechBox, true, false);
    }
}

void XinShouManager::addQuan(const Node& node, const std::string& textId, int box, bool showBackdrop,
                             bool showNext) {
    auto& hint = XinShouLayer::getInstance().add<XinShouQuanView>();
    hint.follow(node);
    // `removeQuan` finds the view by this name, as no pointer to it is kept.
    hint.setName(kHintName);
    hint.addQuan(textId, box, showBackdrop, showNext);
    HeadLayer::getInstance().setZ(SceneZ::kHeadRaised);
    HeadManager::getInstance().addClickHead(node, HEADPOSITION::Centre, true);
}

void XinShouManager::removeQuan() {
    HeadLayer::getInstance().setZ(SceneZ::kHead);
    HeadManager::getInstance().removeClickHead();
    XinShouLayer::getInstance().removeChild(kHintName);
}

} // namespace veltrow
