#pragma once

#include "framework/ListSUIView.h"

namespace veltrow {

/// The base of the three albums: a titled page of rows with a close button.
class AlbumView : public ListSUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// `title` names the sprite that shows `englishTitle` in other languages than Chinese.
    void addPage(std::string_view layout, std::string_view title, std::string_view englishTitle);

    /// One row for each number, from the top.
    template <class Row>
    void addRows(const std::vector<int>& numbers) {
        Icons rows;
        for (const int number : numbers) {
            auto row = create<Row>();
            row->setIconNum(number);
            row->setListView(this);
            row->addIcon();
            rows.push_back(std::move(row));
        }
        addIconView(std::move(rows), LIST_DIRECTION::Vertical);
        playEndSlideStart();
    }
};

} // namespace veltrow
