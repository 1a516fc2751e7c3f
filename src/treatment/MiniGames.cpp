#include "treatment/MiniGames.h"

#include "clinic/JiBingManager.h"
#include "treatment/huangya/ZhiLiaoHuangYaView.h"
#include "treatment/yagou/ZhiLiaoYaGouView.h"

namespace veltrow {
namespace {

constexpr int kQuickTreatmentPay = 10;
constexpr int kLongTreatmentPay = 20;

} // namespace

Owned<Node> createMiniGame(int illnessId) {
    switch (illnessId) {
    case JiBingId::kYellowTeeth:
        return create<ZhiLiaoHuangYaView>();
    case JiBingId::kPlaque:
        return create<ZhiLiaoYaGouView>();
    default:
        return nullptr;
    }
}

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
