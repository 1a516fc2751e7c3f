#pragma once

#include "clinic/albums/AlbumRowView.h"

namespace veltrow {

/// One achievement with its progress, or its medal. The row's number is the achievement's id.
class ChengJiuIconView : public AlbumRowView {
public:
    void addIcon();
    void changeZhuangTai();
};

} // namespace veltrow
