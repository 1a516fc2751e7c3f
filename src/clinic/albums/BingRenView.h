#pragma once

#include "clinic/albums/AlbumView.h"

namespace veltrow {

/// The album of patients, where the next one can be picked or bought.
class BingRenView : public AlbumView {
public:
    static constexpr std::string_view kLayout = "m_csb/bingren.csb";

protected:
    void onRun() override;
    void onExit() override;

private:
    void addList();
};

} // namespace veltrow
