/*
 * Writes a patient and illnesses straight into the manager singletons, so that a test can start in
 * the middle of a visit.
 */
#include "harness/Visit.h"

#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"

#include <set>
#include <stdexcept>

namespace veltrow {

void beginTreatment(int patient, const std::vector<int>& illnesses) {
    constexpr std::size_t kMostIllnesses = 3;
    const std::set<int> distinct(illnesses.begin(), illnesses.end());
    if (patient < 1 || patient > BingRenId::kCount) {
        throw std::invalid_argument("patients are 1 to 8");
    }
    // The set is sorted, so its two ends bound all the ids. {3, 3} leaves one element against two
    // in the list and is refused. The empty test has to come first, as an empty set has no ends to
    // read.
    if (distinct.empty() || distinct.size() != illnesses.size() || distinct.size() > kMostIllnesses ||
        *distinct.begin() < 1 || *distinct.rbegin() > JiBingId::kCount) {
        throw std::invalid_argument("a visit has one to three different illnesses from 1 to 12");
    }
    // The scene changes last, so the choice is already in place when the new screen looks for it.
    BingRenManager::getInstance().setXuanZeBingRen(patient);
    JiBingManager::getInstance().xuanZeJiBing = illnesses;
    ScreenManager::getInstance().changeScene(CURRENTSCENE::ZhiLiao);
}

void seatSomePatient() {
    if (BingRenManager::getInstance().getXuanZeBingRen() == 0) {
        BingRenManager::getInstance().setXuanZeBingRen(BingRenId::kOfficeWorker);
    }
    if (JiBingManager::getInstance().xuanZeJiBing.empty()) {
        JiBingManager::getInstance().xuanZeJiBing = {JiBingId::kYellowTeeth};
    }
}

} // namespace veltrow
