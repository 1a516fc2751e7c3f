#pragma once

#include "clinic/albums/AlbumView.h"

namespace veltrow {

/// The album of illnesses.
class JiBingView : public AlbumView {
protected:
    void onRun() override;
    void onExit() override;

private:
    void addList();
};

} // namespace veltrow
