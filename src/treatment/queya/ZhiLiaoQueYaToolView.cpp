/*
 * Serves both halves of the missing-teeth treatment from one tray: the magnifier while gaps are
 * being searched for, then the new teeth once the view enters QueYaNewTeeth. The step decides
 * which tool is accepted, so a new tooth can't be taken during the search.
 */
#include "treatment/queya/ZhiLiaoQueYaToolView.h"

#include "treatment/common/Cues.h"
#include "treatment/queya/ToothFitting.h"
#include "treatment/queya/ZhiLiaoQueYaDaView.h"

namespace veltrow {
namespace {

constexpr float kMagnifierReach = 100;

} // namespace

void ZhiLiaoQueYaToolView::onRun() {
    loadTray("m_csb/zhiliao_queya_tool.csb");
}

void ZhiLiaoQueYaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QueYaTrayIn:
        comeInFor(GAME_STEP::QueYaSearch);
        break;
    case GAME_STEP::QueYaSearch:
        pointAtTools("fangdajing");
        break;
    case GAME_STEP::QueYaNewTeeth:
        pointAtTools("yachi");
        break;
    // The last tooth is in, so the tray ticks the tool and leaves.
    case GAME_STEP::QueYaEnd:
        tick(tool("yachi"));
        leave(true);
        break;
    default:
        break;
    }
}

bool ZhiLiaoQueYaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("fangdajing", GAME_STEP::QueYaSearch)) {
        return search(touch);
    }
    if (accepts("yachi", GAME_STEP::QueYaNewTeeth)) {
        return start(touch, ToothFitting());
    }
    return false;
}

// The callback made by closeUpOnMarker opens the close-up for the marker that was found, so the
// gaps are treated one at a time.
bool ZhiLiaoQueYaToolView::search(const Touch& touch) {
    return start(touch, magnifier({.markers = mouth().child("queya").children(),
                                   .reach = kMagnifierReach,
                                   .onFound = closeUpOnMarker<ZhiLiaoQueYaDaView>(view())}));
}

} // namespace veltrow
