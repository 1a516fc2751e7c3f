/*
 * Fills a tray with the three tooth tools and lets them be dragged. A touch on a tool lifts a copy
 * of it, the copy follows the finger, and letting go opens that tool's list without asking where
 * the finger is.
 */
#include "decoration/ZhuangShiTool1View.h"

#include "services/HeadManager.h"

namespace veltrow {
namespace {

constexpr float kHeldScale = 1.2f;

} // namespace

void ZhuangShiTool1View::onRun() {
    loadTray("m_csb/zhuangshi_tool1.csb", {{"penqiang", ZHUANGSHI_TYPE::ToothColour},
                                           {"huabi", ZHUANGSHI_TYPE::ToothPattern},
                                           {"xiaoshipin", ZHUANGSHI_TYPE::ToothOrnament}});
}

bool ZhuangShiTool1View::onToolDropBegan(const Touch& touch) {
    // A touch that hits no tool is refused, and the hints stay up.
    if (!toolOf(getClickNode())) {
        return false;
    }
    HeadManager::getInstance().removeClickHead();
    setDropNode(getClickNode());
    onDropBegin(touch, "", false, 0, kHeldScale);
    return true;
}

void ZhuangShiTool1View::onToolDropMoved(const Touch& touch) {
    if (const Node* copy = getDropingView(); copy && copy->isVisible()) {
        onDropMove(touch);
    }
}

void ZhuangShiTool1View::onToolDropEnded(const Touch& touch) {
    openListOf(getDropNode());
    onDropEnd(touch);
}

} // namespace veltrow
