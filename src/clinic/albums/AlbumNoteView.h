#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The base of the popups that say what unlocks an entry of an album.
class AlbumNoteView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void addPage(std::string_view layout);
    void setInfo(std::string_view text);
};

} // namespace veltrow
