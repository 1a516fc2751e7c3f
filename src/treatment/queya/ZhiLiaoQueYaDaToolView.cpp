/*
 * Runs the tray for one gap's close-up, first with a root tool and then, if the view asks for it,
 * with a swab. The swab page is turned to only when the view enters QueYaSwabPage; otherwise the
 * root tool is the last tool used. Tools are accepted in their own step alone.
 */
#include "treatment/queya/ZhiLiaoQueYaDaToolView.h"

#include "treatment/common/Rubbing.h"
#include "treatment/queya/ZhiLiaoQueYaDaView.h"

namespace veltrow {
namespace {

constexpr int kSwabPage = 1;
constexpr int kPremiumRootToolPrice = 400;
constexpr float kSwabPageSeconds = 0.5f;

} // namespace

void ZhiLiaoQueYaDaToolView::onRun() {
    loadTray("m_csb/zhiliao_queya_da_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
}

void ZhiLiaoQueYaDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QueYaCloseUpTrayIn:
        comeInFor(GAME_STEP::QueYaPlaceRootTool);
        break;
    case GAME_STEP::QueYaPlaceRootTool:
        pointAtTools("yagen");
        break;
    case GAME_STEP::QueYaPull:
        // Ticks the root tool that was really used, as the two share a name and differ by tag.
        tick(tool("yagen", view().as<ZhiLiaoQueYaDaView>().gongJuTag()));
        break;
    case GAME_STEP::QueYaSwabPage:
        // The page turn gets half a second before QueYaSwab brings the pointer to the swab.
        addFanYe(kSwabPage, true);
        changeStepAfter(kSwabPageSeconds, GAME_STEP::QueYaSwab);
        break;
    case GAME_STEP::QueYaSwab:
        pointAtTools("mianbang");
        break;
    case GAME_STEP::QueYaSwabbed:
        tick(tool("mianbang"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoQueYaDaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("yagen", GAME_STEP::QueYaPlaceRootTool, {.price = kPremiumRootToolPrice})) {
        return start(touch, view().as<ZhiLiaoQueYaDaView>().layTool({}, GAME_STEP::QueYaPull));
    }
    if (accepts("mianbang", GAME_STEP::QueYaSwab)) {
        return start(touch, swab(sceneUI().child("xue"), GAME_STEP::QueYaSwabbed));
    }
    return false;
}

} // namespace veltrow
