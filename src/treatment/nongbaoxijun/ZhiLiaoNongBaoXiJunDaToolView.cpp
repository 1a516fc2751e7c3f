/*
 * Drives the abscess close-up's tray step by step. The close-up view passes its steps on to
 * decodeStep, which points out the tool wanted next, ticks off a finished one or turns the page. A
 * touch goes to onToolDropBegan, which starts a use of the touched tool if the step allows it;
 * several uses are given the step to enter afterwards. The lamp and the steriliser are
 * alternatives, and picking up either one moves the view on before the tool is accepted.
 */
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunDaToolView.h"

#include "treatment/common/Blisters.h"
#include "treatment/common/Medicine.h"
#include "treatment/nongbaoxijun/GermKillers.h"
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunDaView.h"

namespace veltrow {
namespace {

constexpr int kPatchPage = 1;
constexpr int kNeedlePage = 2;
constexpr int kMedicinePage = 3;

constexpr int kSteriliserPrice = 600;
constexpr float kMedicineTipShare = 0.4f;

} // namespace

void ZhiLiaoNongBaoXiJunDaToolView::onRun() {
    loadTray("m_csb/zhiliao_nongbaoxijun_da_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
    emptyMedicineBottle(*this);
}

void ZhiLiaoNongBaoXiJunDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::NongBaoCloseUpTrayIn:
        comeInFor(GAME_STEP::NongBaoChooseTool);
        break;
    // Both germ killers are on offer until one is picked up; the step entered then rules the other
    // one out.
    case GAME_STEP::NongBaoChooseTool:
        pointAtTools("shajundeng");
        pointAtTools("shajunji");
        break;
    case GAME_STEP::NongBaoZap:
        pointAtTools("shajundeng");
        break;
    case GAME_STEP::NongBaoZapped:
        tick(tool("shajundeng"));
        break;
    case GAME_STEP::NongBaoSterilize:
        tick(tool("shajunji"));
        break;
    // Comes after the germs have fled and left their mess. The zapped and sterilised routes go
    // straight to the needle page.
    case GAME_STEP::NongBaoPatchPage:
        turnToPage(kPatchPage, GAME_STEP::NongBaoSwabPatch);
        break;
    case GAME_STEP::NongBaoSwabPatch:
        pointAtTools("mianbang2");
        break;
    case GAME_STEP::NongBaoPatchClean:
        tick(tool("mianbang2"));
        break;
    case GAME_STEP::NongBaoNeedlePage:
        turnToPage(kNeedlePage, GAME_STEP::NongBaoPrick);
        break;
    case GAME_STEP::NongBaoPrick:
        pointAtTools("zhen");
        break;
    case GAME_STEP::NongBaoCleanWounds:
        pointAtTools("mianbang");
        break;
    case GAME_STEP::NongBaoMedicinePage:
        tick(tool("mianbang"));
        turnToPage(kMedicinePage, GAME_STEP::NongBaoLoadStick);
        break;
    case GAME_STEP::NongBaoLoadStick:
        pointAtTools("xiaoyanyao");
        break;
    case GAME_STEP::NongBaoDip:
        dipMedicineStick(*this, GAME_STEP::NongBaoMedicate);
        break;
    case GAME_STEP::NongBaoMedicate:
        pointAtTools("xiaoyanyao_ping");
        break;
    case GAME_STEP::NongBaoClose:
        tick(tool("xiaoyanyao_ping"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoNongBaoXiJunDaToolView::onToolDropBegan(const Touch& touch) {
    if (isTouched("shajundeng")) {
        return takeLamp(touch);
    }
    if (isTouched("shajunji")) {
        // When offerForSale returns true, the touch ends here: nothing is picked up and the step
        // stays as it was.
        return !offerForSale(kSteriliserPrice) && takeSteriliser(touch);
    }
    if (accepts("mianbang2", GAME_STEP::NongBaoSwabPatch)) {
        return start(touch, swab(sceneUI().child("fayan_xijun"), GAME_STEP::NongBaoPatchClean));
    }
    if (accepts("zhen", GAME_STEP::NongBaoPrick)) {
        return prick(touch);
    }
    if (accepts("mianbang", GAME_STEP::NongBaoCleanWounds)) {
        return start(touch, WoundCleaning(sceneUI().child("shangkou"), true, GAME_STEP::NongBaoMedicinePage));
    }
    if (accepts("xiaoyanyao", GAME_STEP::NongBaoLoadStick)) {
        return start(touch, loadMedicineStick(*this, GAME_STEP::NongBaoDip));
    }
    return isTouched("xiaoyanyao_ping") && step() == GAME_STEP::NongBaoMedicate &&
           start(touch, applyMedicine(*this, {.swelling = sceneUI().child("fayan"),
                                              .tipShare = kMedicineTipShare,
                                              .hasRing = true,
                                              .next = GAME_STEP::NongBaoClose}));
}

// Moves the view to NongBaoZap first, because accepts tests for that step and the view starts the
// countdown on entering it. A lamp picked up again during NongBaoZap skips the change, so the
// countdown isn't started afresh.
bool ZhiLiaoNongBaoXiJunDaToolView::takeLamp(const Touch& touch) {
    if (step() == GAME_STEP::NongBaoChooseTool) {
        view().changeStep(GAME_STEP::NongBaoZap);
    }
    return accepts("shajundeng", GAME_STEP::NongBaoZap) && start(touch, GermLamp());
}

// Leaves NongBaoChooseTool before accepts is asked. This also shuts out the lamp, since takeLamp
// needs NongBaoChooseTool or NongBaoZap.
bool ZhiLiaoNongBaoXiJunDaToolView::takeSteriliser(const Touch& touch) {
    if (step() == GAME_STEP::NongBaoChooseTool) {
        view().changeStep(GAME_STEP::NongBaoHoldSterilizer);
    }
    return accepts("shajunji", GAME_STEP::NongBaoHoldSterilizer) && start(touch, Steriliser());
}

// Pricked blisters go back to the view's addZhenAction. The callback holds the close-up by
// reference, so the close-up must outlive the tool use.
bool ZhiLiaoNongBaoXiJunDaToolView::prick(const Touch& touch) {
    auto& closeUp = view().as<ZhiLiaoNongBaoXiJunDaView>();
    return start(touch, needle(sceneUI().child("nongbao"),
                               [&closeUp](Node& blister) { closeUp.addZhenAction(blister); }));
}

} // namespace veltrow
