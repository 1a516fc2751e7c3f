/*
 * Maps an illness id to the mini-game that treats it and to the coins that it earns. The two
 * switches share no state and are kept in step by hand. They also fall back differently: an id
 * unknown to the first gives null, while the second still names an amount.
 */
#include "treatment/MiniGames.h"

#include "clinic/JiBingManager.h"
#include "treatment/duanlie/ZhiLiaoDuanLieView.h"
#include "treatment/huangya/ZhiLiaoHuangYaView.h"
#include "treatment/jishengchong/ZhiLiaoJiShengChongView.h"
#include "treatment/kouchou/ZhiLiaoKouChouView.h"
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunView.h"
#include "treatment/quchi/ZhiLiaoQuChiView.h"
#include "treatment/queya/ZhiLiaoQueYaView.h"
#include "treatment/yafeng/ZhiLiaoYaFengView.h"
#include "treatment/yagou/ZhiLiaoYaGouView.h"
#include "treatment/yajieshi/ZhiLiaoYaJieShiView.h"
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanView.h"
#include "treatment/zouxing/ZhiLiaoZouXingView.h"

namespace veltrow {
namespace {

constexpr int kQuickTreatmentPay = 10;
constexpr int kLongTreatmentPay = 20;

} // namespace

// Each call builds a fresh view, which the caller owns. Test the result for null before putting it
// into a scene.
Owned<Node> createMiniGame(int illnessId) {
    switch (illnessId) {
    case JiBingId::kYellowTeeth:
        return create<ZhiLiaoHuangYaView>();
    case JiBingId::kPlaque:
        return create<ZhiLiaoYaGouView>();
    case JiBingId::kStuckFood:
        return create<ZhiLiaoYaFengView>();
    case JiBingId::kCaries:
        return create<ZhiLiaoQuChiView>();
    case JiBingId::kBrokenTooth:
        return create<ZhiLiaoDuanLieView>();
    case JiBingId::kMissingTooth:
        return create<ZhiLiaoQueYaView>();
    case JiBingId::kPeriodontitis:
        return create<ZhiLiaoYaZhouYanView>();
    case JiBingId::kMisalignedTeeth:
        return create<ZhiLiaoZouXingView>();
    case JiBingId::kBadBreath:
        return create<ZhiLiaoKouChouView>();
    case JiBingId::kAbscess:
        return create<ZhiLiaoNongBaoXiJunView>();
    case JiBingId::kCalculus:
        return create<ZhiLiaoYaJieShiView>();
    case JiBingId::kParasites:
        return create<ZhiLiaoJiShengChongView>();
    default:
        return nullptr;
    }
}

// Names only the five treatments that pay 10. The other seven illnesses with a mini-game reach the
// default, so plaque earns 10 and caries 20. A new quick treatment has to be added here, or it
// pays the higher amount.
int payFor(int illnessId) {
    switch (illnessId) {
    case JiBingId::kYellowTeeth:
    case JiBingId::kPlaque:
    case JiBingId::kStuckFood:
    case JiBingId::kMisalignedTeeth:
    case JiBingId::kBadBreath:
        return kQuickTreatmentPay;
    default:
        return kLongTreatmentPay;
    }
}

} // namespace veltrow
