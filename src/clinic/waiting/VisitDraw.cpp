/*
 * Draws the next visit, first the patient and then the illnesses. The order matters, because
 * drawIllnesses() chooses among those that the current patient can have. Entries on the managers'
 * lists of new patients and illnesses go first, and each draw empties its list, so they are
 * preferred only once.
 */
#include "clinic/waiting/VisitDraw.h"

#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace veltrow {
namespace {

using Ids = std::vector<int>;

int anyOf(const Ids& ids) {
    // The list must not be empty, since its size is the divisor.
    return ids[static_cast<std::size_t>(std::rand()) % ids.size()];
}

bool holds(const Ids& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

Ids openPatients() {
    Ids ids;
    for (const BINGREN_TYPE& patient : BingRenManager::getInstance().bingRenList) {
        if (patient.open) {
            ids.push_back(patient.id);
        }
    }
    return ids;
}

bool canHave(int patient, int illness) {
    switch (illness) {
    case JiBingId::kPlaque:
    case JiBingId::kCaries:
    case JiBingId::kAbscess:
        return BingRenId::isPerson(patient);
    case JiBingId::kCalculus:
        return !BingRenId::isPerson(patient);
    default:
        // Any other illness of the catalogue suits every patient.
        return illness <= JiBingId::kCount;
    }
}

Ids openIllnessesOf(int patient) {
    Ids ids;
    for (const JIBING_TYPE& illness : JiBingManager::getInstance().jiBingList) {
        if (illness.open && canHave(patient, illness.id)) {
            ids.push_back(illness.id);
        }
    }
    return ids;
}

/// Visits get longer as the clinic grows.
std::size_t illnessesPerVisit() {
    const BingRenManager& patients = BingRenManager::getInstance();
    // Asked first, so this patient alone is enough for three illnesses, even with the other one
    // still locked.
    if (patients.getBingRen(BingRenId::kOldMan).open) {
        return 3;
    }
    return patients.getBingRen(BingRenId::kModel).open ? 2 : 1;
}

} // namespace

bool drawPatient() {
    BingRenManager& patients = BingRenManager::getInstance();
    const Ids newcomers = std::exchange(patients.bingRenXuanZeNew, {});
    const int drawn = anyOf(newcomers.empty() ? openPatients() : newcomers);
    // A choice made by hand stands, but the newcomers are used up and reported all the same.
    if (!patients.getIsShouDongXuanZeBingRen()) {
        patients.setXuanZeBingRen(drawn);
    }
    patients.setIsShouDongXuanZeBingRen(false);
    return !newcomers.empty();
}

void drawIllnesses() {
    JiBingManager& illnesses = JiBingManager::getInstance();
    const Ids open = openIllnessesOf(BingRenManager::getInstance().getXuanZeBingRen());
    // A damaged save may have fewer open illnesses than its patients call for.
    const std::size_t count = std::min(illnessesPerVisit(), open.size());

    Ids drawn = std::exchange(illnesses.jiBingXuanZeNew, {});
    std::erase_if(drawn, [&open](int id) { return !holds(open, id); });
    // Ends because `count` is at most the number of open illnesses and `drawn` holds only those.
    // With a count of 3 and one new illness, two different ones are added.
    while (drawn.size() < count) {
        if (const int id = anyOf(open); !holds(drawn, id)) {
            drawn.push_back(id);
        }
    }
    // Cuts a surplus of new illnesses: of three with a count of 2, the first two stay.
    drawn.resize(count);
    illnesses.xuanZeJiBing = std::move(drawn);
}

} // namespace veltrow
