#pragma once

#include "clinic/albums/AlbumRowView.h"

namespace veltrow {

/// A row of three illnesses.
class JiBingIconView : public AlbumRowView {
public:
    void addIcon();
    void changeZhuangTai();
    void onClick(Vec2 point) override;
};

} // namespace veltrow
