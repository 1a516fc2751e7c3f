#pragma once

#include "clinic/albums/AlbumNoteView.h"

namespace veltrow {

/// Says how many visits unlock a patient.
class BingRenKaiQiView : public AlbumNoteView {
public:
    void addInfo(int patient);

protected:
    void onRun() override { addPage("m_csb/bingren_kaiqi.csb"); }
};

} // namespace veltrow
