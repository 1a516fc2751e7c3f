#pragma once

namespace veltrow {

// Who comes next, and with what. Both draws leave their result in the catalogues.

/// Selects the next patient: the one picked in the album, or a newly unlocked one, or any unlocked one.
/// True if there was a newly unlocked one.
bool drawPatient();

/// Gives the selected patient one to three illnesses, newly unlocked ones first.
void drawIllnesses();

} // namespace veltrow
