#pragma once

#include "clinic/albums/AlbumRowView.h"

namespace veltrow {

/// A row of up to three patients.
class BingRenIconView : public AlbumRowView {
public:
    void addIcon();
    void changeZhuangTai();
    void onClick(Vec2 point) override;

private:
    void offer(Node& slot, int price);
    /// Closes the album and calls that patient in. `byTap` is false after a purchase.
    void addXuanZeBingRen(int patient, bool byTap);
};

} // namespace veltrow
