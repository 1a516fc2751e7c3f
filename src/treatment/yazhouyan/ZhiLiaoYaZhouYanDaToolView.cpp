/*
 * Steers the tray of the close-up in which a bad tooth is pulled and replaced: forceps, swab,
 * medicine, new tooth. decodeStep turns the pages and points at the tool for the step, while
 * onToolDropBegan starts that tool and hands it the step to set when it is done. The rocking of
 * the forceps is played by the view, so this tray does nothing between placing them and
 * YaZhouYanToothOut. Tools work on nodes of the scene, reached through sceneUI().
 */
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanDaToolView.h"

#include "treatment/common/Extraction.h"
#include "treatment/common/Medicine.h"

namespace veltrow {
namespace {

constexpr int kSwabPage = 1;
constexpr int kMedicinePage = 2;
constexpr int kToothPage = 3;

constexpr float kMedicineTipShare = 0.45f;
constexpr Grip kToothGrip{.isCentred = false};

} // namespace

void ZhiLiaoYaZhouYanDaToolView::onRun() {
    loadTray("m_csb/zhiliao_yazhouyan_da_tool.csb");
    emptyMedicineBottle(*this);
}

void ZhiLiaoYaZhouYanDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaZhouYanCloseUpTrayIn:
        comeInFor(GAME_STEP::YaZhouYanPlaceForceps);
        break;
    case GAME_STEP::YaZhouYanPlaceForceps:
        pointAtTools("qianzi");
        break;
    case GAME_STEP::YaZhouYanToothOut:
        returnForceps(*this);
        break;
    // Skipped when the gauge was not overdone; the view then goes from the pulled tooth straight
    // to YaZhouYanMedicinePage.
    case GAME_STEP::YaZhouYanSwabPage:
        turnToPage(kSwabPage, GAME_STEP::YaZhouYanSwab);
        break;
    case GAME_STEP::YaZhouYanSwab:
        pointAtTools("mianbang");
        break;
    case GAME_STEP::YaZhouYanSwabbed:
        // The view sets the next step once its progress bar has had time to go.
        tick(tool("mianbang"));
        break;
    case GAME_STEP::YaZhouYanMedicinePage:
        turnToPage(kMedicinePage, GAME_STEP::YaZhouYanLoadStick);
        break;
    case GAME_STEP::YaZhouYanLoadStick:
        pointAtTools("xiaoyanyao");
        break;
    // Dipping is a step of its own between loading the stick and using it, so the bottle is not
    // offered as a tool until YaZhouYanMedicate.
    case GAME_STEP::YaZhouYanDip:
        dipMedicineStick(*this, GAME_STEP::YaZhouYanMedicate);
        break;
    case GAME_STEP::YaZhouYanMedicate:
        pointAtTools("xiaoyanyao_ping");
        break;
    case GAME_STEP::YaZhouYanMedicated:
        tick(tool("xiaoyanyao_ping"));
        // Here the tray moves the sequence on; the view just shrinks its bar in this step.
        turnToPage(kToothPage, GAME_STEP::YaZhouYanNewTooth);
        break;
    case GAME_STEP::YaZhouYanNewTooth:
        pointAtTools("yachi");
        break;
    case GAME_STEP::YaZhouYanClose:
        tick(tool("yachi"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoYaZhouYanDaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("qianzi", GAME_STEP::YaZhouYanPlaceForceps)) {
        return placeForceps(touch);
    }
    if (accepts("mianbang", GAME_STEP::YaZhouYanSwab)) {
        return start(touch, swab(sceneUI().child("xue"), GAME_STEP::YaZhouYanSwabbed));
    }
    if (accepts("xiaoyanyao", GAME_STEP::YaZhouYanLoadStick)) {
        return start(touch, loadMedicineStick(*this, GAME_STEP::YaZhouYanDip));
    }
    // isTouched is given only the name, so the step has to be tested beside it; the other tools
    // pass their step to accepts.
    if (isTouched("xiaoyanyao_ping") && step() == GAME_STEP::YaZhouYanMedicate) {
        return start(touch, applyMedicine(*this, {.swelling = sceneUI().child("hongzhong"),
                                                  .tipShare = kMedicineTipShare,
                                                  .hasRing = false,
                                                  .next = GAME_STEP::YaZhouYanMedicated}));
    }
    return accepts("yachi", GAME_STEP::YaZhouYanNewTooth) &&
           start(touch, placeNewTooth(sceneUI(), GAME_STEP::YaZhouYanClose, kToothGrip));
}

bool ZhiLiaoYaZhouYanDaToolView::placeForceps(const Touch& touch) {
    const Node& forceps = sceneUI().child("qianzi");
    // The common plan for forceps is adjusted for this scene: the first child of the forceps
    // serves as the ring and is kept. Changes belong before the Placing is made, since the plan is
    // moved into it.
    Placing::Plan plan =
        forcepsOnTooth(sceneUI(), {forceps.childAt(0), forceps.childAt(1)}, GAME_STEP::YaZhouYanRock);
    plan.rings = forceps.childAt(0);
    plan.keepsRings = true;
    return start(touch, Placing(std::move(plan)));
}

} // namespace veltrow
