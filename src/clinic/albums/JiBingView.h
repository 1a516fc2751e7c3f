#pragma once

#include "clinic/albums/AlbumView.h"

namespace veltrow {

/// The album of illnesses.
class JiBingView : public AlbumView {
public:
    static constexpr std::string_view kLayout = "m_csb/jibing.csb";

protected:
    void onRun() override;
    void onExit() override;

private:
    void addList();
};

} // namespace veltrow
