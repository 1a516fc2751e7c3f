#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// How a list marks its selected icon.
enum class SelectionMark : int { None = 0, Halo = 1, Underline = 2, Tick = 3 };

/// The base of a list's entries.
class ListIconView : public BaseView {
public:
    /// Gives the entry its picture, as the child "icon", and that picture's size.
    void addFile(std::string_view fileName, float scale = 1);
    /// Puts or removes the selection mark.
    void onClickEffect(bool selected);
    /// A tap on the entry; the point is where the finger lifted, in the world.
    virtual void onClick(Vec2 /*point*/) {}
    /// Whether a tap would spend coins or ask for a video, which a cancelled touch must not do.
    virtual bool commitsOnTap() const { return false; }

    /// The entry's number in its list or category. One with a negative number cannot be dragged out.
    int getIconNum() const { return iconNum_; }
    void setIconNum(int number) { iconNum_ = number; }
    /// The entry's category.
    int getIconStyle() const { return iconStyle_; }
    void setIconStyle(int style) { iconStyle_ = style; }
    Node* getListView() const { return listView_.get(); }
    void setListView(Node* list) { listView_ = list; }
    SelectionMark getIsClickFlag() const { return isClickFlag_; }
    void setIsClickFlag(SelectionMark mark) { isClickFlag_ = mark; }
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string_view fileName) { fileName_ = fileName; }
    /// The entry's key in its catalogue.
    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string_view name) { iconName_ = name; }
    /// Whether the icon squashes when it is selected.
    bool getIsClickEffect() const { return isClickEffect_; }
    void setIsClickEffect(bool squashes) { isClickEffect_ = squashes; }

private:
    Node& addMark(std::string_view picture, int z, Vec2 place);

    std::string fileName_;
    std::string iconName_;
    Handle<> listView_;
    int iconNum_ = 0;
    int iconStyle_ = 0;
    SelectionMark isClickFlag_ = SelectionMark::None;
    bool isClickEffect_ = true;
};

} // namespace veltrow
