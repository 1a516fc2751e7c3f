#pragma once

#include <vector>

namespace veltrow {

/// Changes to the treatment screen, behind the curtain, with that patient and those illnesses.
/// Throws for an unknown id, an illness named twice, or not one to three illnesses.
void beginTreatment(int patient, const std::vector<int>& illnesses);

/// The screens of a visit need a patient and an illness. Seats the first of each if there is none yet.
void seatSomePatient();

} // namespace veltrow
