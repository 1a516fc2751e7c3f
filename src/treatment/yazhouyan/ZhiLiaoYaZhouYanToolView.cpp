/*
 * Runs the tray's side of the game, step by step. The game view hands over each step it enters,
 * and decodeStep answers by moving the tray, pointing at the tool that is due or doing nothing. A
 * touch then starts the use of that tool, and the use itself names the step that follows or
 * reports back to the game view.
 */
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanToolView.h"

#include "treatment/common/Blisters.h"
#include "treatment/common/Cues.h"
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanDaView.h"
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanView.h"

namespace veltrow {
namespace {

constexpr int kMagnifierPage = 1;

} // namespace

void ZhiLiaoYaZhouYanToolView::onRun() {
    loadTray("m_csb/zhiliao_yazhouyan_tool.csb");
}

void ZhiLiaoYaZhouYanToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaZhouYanTrayIn:
        comeInFor(GAME_STEP::YaZhouYanPrick);
        break;
    case GAME_STEP::YaZhouYanPrick:
        pointAtTools("zhen");
        break;
    case GAME_STEP::YaZhouYanCleanWounds:
        pointAtTools("mianbang");
        break;
    // The swab is ticked here, while the needle is ticked by the game view once the cleaning
    // starts.
    case GAME_STEP::YaZhouYanMagnifierPage:
        tick(tool("mianbang"));
        turnToPage(kMagnifierPage, GAME_STEP::YaZhouYanSearch);
        break;
    case GAME_STEP::YaZhouYanSearch:
        pointAtTools("fangdajing");
        break;
    default:
        break;
    }
}

// Each tool is tied to one step, so a touch that matches no pair falls through to the last line
// and gives false.
bool ZhiLiaoYaZhouYanToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("zhen", GAME_STEP::YaZhouYanPrick)) {
        return prick(touch);
    }
    if (accepts("mianbang", GAME_STEP::YaZhouYanCleanWounds)) {
        Node& wounds = view().as<ZhiLiaoYaZhouYanView>().wounds();
        return start(touch, WoundCleaning(wounds, false, GAME_STEP::YaZhouYanMagnifierPage));
    }
    return accepts("fangdajing", GAME_STEP::YaZhouYanSearch) && search(touch);
}

bool ZhiLiaoYaZhouYanToolView::prick(const Touch& touch) {
    auto& game = view().as<ZhiLiaoYaZhouYanView>();
    return start(touch, needle(game.blisters(), [&game](Node& blister) { game.addZhenAction(blister); }));
}

// The markers are the same blister nodes that were pricked earlier, so each of them can lead to a
// close-up.
bool ZhiLiaoYaZhouYanToolView::search(const Touch& touch) {
    auto& game = view().as<ZhiLiaoYaZhouYanView>();
    return start(touch, magnifier({.markers = game.blisters().children(),
                                   .onFound = closeUpOnMarker<ZhiLiaoYaZhouYanDaView>(game)}));
}

} // namespace veltrow
