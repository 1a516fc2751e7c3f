#pragma once

#include "framework/ListIconView.h"

namespace veltrow {

/// The base of the albums' rows.
class AlbumRowView : public ListIconView {
protected:
    void addRow(std::string_view layout, Size size);

    // For rows of three slots, which count on from the row above.

    NodeList slots() const { return ui().child("icon").children(); }
    int idIn(const Node& slot) const;
    /// The slot at that point, which answers the tap; null if there is none.
    Node* tapSlot(Vec2 point) const;
};

} // namespace veltrow
