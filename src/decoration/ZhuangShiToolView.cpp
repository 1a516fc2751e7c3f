/*
 * Holds the tools of a tray and turns a chosen one into its list. A node is matched to a tool by
 * its name in the layout, so the names given to `loadTray` must be those of the layout's nodes.
 */
#include "decoration/ZhuangShiToolView.h"

#include "decoration/ZhuangShiView.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kHintDelay = 0.5f;

} // namespace

void ZhuangShiToolView::loadTray(std::string_view layout, std::vector<Tool> tools) {
    loadUI(layout, ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
    tools_ = std::move(tools);
}

void ZhuangShiToolView::addTiShi() {
    after(kHintDelay, [this] {
        for (const Tool& tool : tools_) {
            // The addresses tell the first tool from the others, which works because the loop
            // takes references into `tools_` itself.
            const bool isFirst = &tool == &tools_.front();
            HeadManager::getInstance().addClickHead(ui().child("tool/tool1/" + tool.name),
                                                    HEADPOSITION::Centre, isFirst);
        }
    });
}

const ZhuangShiToolView::Tool* ZhuangShiToolView::toolOf(const Node* node) const {
    const auto tool = node ? std::ranges::find(tools_, node->name(), &Tool::name) : tools_.end();
    // The pointer leads into `tools_`, so another `loadTray` would leave it dangling.
    return tool != tools_.end() ? &*tool : nullptr;
}

void ZhuangShiToolView::openListOf(const Node* node) {
    if (const Tool* tool = toolOf(node)) {
        addExitAction(TOOL_COME_ROTAION::Downwards, true);
        // The tray must be a direct child of a `ZhuangShiView`.
        parent()->as<ZhuangShiView>().addList(tool->kind);
    }
}

void ZhuangShiToolView::onToolClick(const Touch&) {
    HeadManager::getInstance().removeClickHead();
    SoundManager::getInstance().playClickToolDouDou();
    onToolClickJump();
    openListOf(getClickNode());
}

} // namespace veltrow
