/*
 * Runs the tray for the close-up of a gap between teeth: floss first, then a swab on its own page.
 * The view is asked to lay the floss, and later tells by gongJuTag which of the two kinds was
 * used. Both tools are given the step to enter once their work is done.
 */
#include "treatment/yafeng/ZhiLiaoYaFengDaToolView.h"

#include "treatment/common/Rubbing.h"
#include "treatment/yafeng/ZhiLiaoYaFengDaView.h"

namespace veltrow {
namespace {

constexpr int kSwabPage = 1;
constexpr int kPremiumFlossPrice = 300;
constexpr Grip kFlossGrip{.rotation = 45};

} // namespace

void ZhiLiaoYaFengDaToolView::onRun() {
    loadTray("m_csb/zhiliao_yafeng_da_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
}

void ZhiLiaoYaFengDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaFengCloseUpTrayIn:
        comeInFor(GAME_STEP::YaFengPlaceFloss);
        break;
    case GAME_STEP::YaFengPlaceFloss:
        pointAtTools("yaxian");
        break;
    case GAME_STEP::YaFengPull:
        // By this step the floss has been laid, so the tag names the one to tick.
        tick(tool("yaxian", view().as<ZhiLiaoYaFengDaView>().gongJuTag()));
        break;
    case GAME_STEP::YaFengSwabPage:
        turnToPage(kSwabPage, GAME_STEP::YaFengSwab);
        break;
    case GAME_STEP::YaFengSwab:
        pointAtTools("mianbang");
        break;
    case GAME_STEP::YaFengSwabbed:
        tick(tool("mianbang"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoYaFengDaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("yaxian", GAME_STEP::YaFengPlaceFloss, {.price = kPremiumFlossPrice})) {
        return start(touch, view().as<ZhiLiaoYaFengDaView>().layTool(kFlossGrip, GAME_STEP::YaFengPull));
    }
    if (accepts("mianbang", GAME_STEP::YaFengSwab)) {
        // The swab works on the scene's blood node, not on anything in the tray.
        return start(touch, swab(sceneUI().child("xue"), GAME_STEP::YaFengSwabbed));
    }
    return false;
}

} // namespace veltrow
