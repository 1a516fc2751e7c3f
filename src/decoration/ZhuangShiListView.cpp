/*
 * Fills the strip with cells for one kind of decoration and handles its back button. addList()
 * makes the cells from a Shelf, slides the strip in and, the first time, has a hand point at the
 * back button. A touch that begins on that button is kept from moving the list, while other
 * touches go to ListView. Going back slides the strip out and brings in the tray of whichever
 * screen is the parent.
 */
#include "decoration/ZhuangShiListView.h"

#include "app/DataManager.h"
#include "decoration/ZhanShiView.h"
#include "decoration/ZhuangShiListIconView.h"
#include "decoration/ZhuangShiPinManager.h"
#include "decoration/ZhuangShiView.h"
#include "services/HeadManager.h"
#include "services/LocalManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kBackButton = "fanhui";
constexpr float kHintDelay = 0.5f;

/// The items of one kind, and how their pictures are named.
struct Shelf {
    const char* category;
    int count;
    const char* stem;
    int firstPicture = 1;

    std::string pictureOf(int item) const {
        // Item numbers start at 1 for each kind, but picture numbers need not. Background 1 has
        // picture 3 + 1 - 1 = 3, "s_anniu_cj3.png", and background 3 has picture 5.
        return std::string("m_zhuangshi/ui/") + stem + std::to_string(firstPicture + item - 1) + ".png";
    }
};

// The counts have to match the price lists in ZhuangShiPinManager. An item beyond the end of its
// list has no record there and would count as open and free.
Shelf shelfOf(ZHUANGSHI_TYPE kind) {
    switch (kind) {
    case ZHUANGSHI_TYPE::ToothColour:
        return {ZhuangShiPinManager::kToothColours, 6, "s_ys_ui"};
    case ZHUANGSHI_TYPE::ToothPattern:
        return {ZhuangShiPinManager::kToothPatterns, 6, "s_huawen_ui"};
    case ZHUANGSHI_TYPE::ToothOrnament:
        return {ZhuangShiPinManager::kToothOrnaments, 6, "s_shipin_ui"};
    case ZHUANGSHI_TYPE::Hat:
        return {ZhuangShiPinManager::kHats, 8, "m_ui_mz"};
    case ZHUANGSHI_TYPE::Glasses:
        return {ZhuangShiPinManager::kGlasses, 8, "m_ui_yj"};
    default:
        return {ZhuangShiPinManager::kBackgrounds, 3, "s_anniu_cj", 3};
    }
}

} // namespace

void ZhuangShiListView::onRun() {
    loadUI("m_csb/zhuangshi_list.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Fit);
}

void ZhuangShiListView::addList(ZHUANGSHI_TYPE kind) {
    addIconView(makeCells(kind), LIST_DIRECTION::Horizontal);
    setListVisible(true);
    playEndSlideStart();
    hintOnce(kind);
}

ListView::Icons ZhuangShiListView::makeCells(ZHUANGSHI_TYPE kind) {
    Icons cells;
    const auto addCell = [&](int item) -> ZhuangShiListIconView& {
        auto& cell = cells.emplace_back(create<ZhuangShiListIconView>())->as<ZhuangShiListIconView>();
        // The number and kind come before the picture, because addIcon() works out the cell's size
        // and the picture's scale from them.
        cell.setIconNum(item);
        cell.setIconStyle(static_cast<int>(kind));
        cell.setListView(this);
        return cell;
    };
    // Number 0 takes a decoration off. A background can only be exchanged for another, so its
    // strip has no such cell.
    if (kind != ZHUANGSHI_TYPE::Background) {
        addCell(0).addFile("clear.png");
    }
    const Shelf shelf = shelfOf(kind);
    for (int item = 1; item <= shelf.count; ++item) {
        ZhuangShiListIconView& cell = addCell(item);
        // The category has to be set before addIcon(), which looks up the item's record for the
        // badge.
        cell.setIconName(shelf.category);
        cell.addIcon(shelf.pictureOf(item));
        cell.setIsClickFlag(SelectionMark::Underline);
    }
    return cells;
}

void ZhuangShiListView::hintOnce(ZHUANGSHI_TYPE kind) {
    DataManager& data = DataManager::getInstance();
    const bool isOutfit = kind == ZHUANGSHI_TYPE::Hat || kind == ZHUANGSHI_TYPE::Glasses;
    // The three kinds for the teeth share one flag, hats and glasses the other. After a hint in
    // the colour strip there is none in the pattern strip, but there is still one in the first
    // strip of hats or glasses.
    if (kind == ZHUANGSHI_TYPE::Background || (isOutfit ? data.getIsZhuangShi2() : data.getIsZhuangShi1())) {
        return;
    }
    if (isOutfit) {
        data.setIsZhuangShi2(true);
    } else {
        data.setIsZhuangShi1(true);
    }
    // The flag is saved before the hand appears, so the hint does not come again even if the
    // player leaves the strip within the half second.
    LocalManager::getInstance().writeLocal_ZhuangShi();
    addTiShi();
}

void ZhuangShiListView::addTiShi() {
    after(kHintDelay, [this] {
        HeadManager::getInstance().addClickHead(ui().child(kBackButton), HEADPOSITION::Centre, true);
    });
}

bool ZhuangShiListView::onTouchBegan(const Touch& touch) {
    if (pickClickNode({kBackButton}, touch)) {
        HeadManager::getInstance().removeClickHead();
        return true;
    }
    return ListView::onTouchBegan(touch);
}

void ZhuangShiListView::onTouchMoved(const Touch& touch) {
    // A click node means that the touch began on the back button, so dragging the finger must not
    // scroll the list.
    if (!getClickNode()) {
        ListView::onTouchMoved(touch);
    }
}

void ZhuangShiListView::onTouchEnded(const Touch& touch) {
    if (Node* button = getClickNode()) {
        goBack(*button);
    }
    ListView::onTouchEnded(touch);
}

void ZhuangShiListView::goBack(Node& button) {
    playTapFeedback(button);
    setListVisible(false);
    // The strip serves two screens that have no common type with addTray(), so the parent is asked
    // for its type at run time.
    if (auto* decoration = dynamic_cast<ZhuangShiView*>(parent())) {
        decoration->addTray();
    } else if (auto* show = dynamic_cast<ZhanShiView*>(parent())) {
        show->addTray();
    }
}

} // namespace veltrow
