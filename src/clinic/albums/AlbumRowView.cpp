/*
 * Loads a row's layout and turns its slots and taps into catalogue ids.
 */
#include "clinic/albums/AlbumRowView.h"

namespace veltrow {
namespace {

constexpr int kSlotsPerRow = 3;

} // namespace

void AlbumRowView::addRow(std::string_view layout, Size size) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
    loadUI(layout, ALIGNTYPE::None, SCALETYPE::None).setPosition(size.centre());
}

int AlbumRowView::idIn(const Node& slot) const {
    // Rows count from 1, so in row 2 the slot with tag 3 holds id (2 - 1) * 3 + 3 = 6.
    return (getIconNum() - 1) * kSlotsPerRow + slot.tag();
}

Node* AlbumRowView::tapSlot(Vec2 point) const {
    Node* slot = firstHit(slots(), point);
    if (slot) {
        playTapFeedback(*slot);
    }
    return slot;
}

} // namespace veltrow
