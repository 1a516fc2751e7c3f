#pragma once

#include "clinic/albums/AlbumNoteView.h"

namespace veltrow {

/// Shows the patient who brings a locked illness.
class JiBingKaiQiView : public AlbumNoteView {
public:
    void addInfo(int illness);

protected:
    void onRun() override { addPage("m_csb/jibing_kaiqi.csb"); }
};

} // namespace veltrow
