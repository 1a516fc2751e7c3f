#pragma once

#include "treatment/common/Placing.h"
#include "treatment/common/Rubbing.h"

namespace veltrow {

// The medicine: its stick is brought to the bottle and dipped, then taken out and rubbed on the swelling.

/// For the tray's `onRun`: the bottle starts without the stick.
void emptyMedicineBottle(const ZhiLiaoCaoZuoToolView& tray);

Placing loadMedicineStick(const ZhiLiaoCaoZuoToolView& tray, GAME_STEP next);

/// The stick dips twice by itself.
void dipMedicineStick(ZhiLiaoCaoZuoToolView& tray, GAME_STEP next);

struct Medication {
    Handle<> swelling;
    /// How far the stick's end is from the finger, as a share of its length.
    float tipShare;
    bool hasRing;
    GAME_STEP next;
};

Rubbing applyMedicine(const ZhiLiaoCaoZuoToolView& tray, const Medication& medication);

} // namespace veltrow
