/*
 * Builds the patients' page with three rows of slots.
 */
#include "clinic/albums/BingRenView.h"

#include "clinic/BingRenManager.h"
#include "clinic/albums/BingRenIconView.h"

namespace veltrow {

void BingRenView::onRun() {
    addPage(kLayout, "m_tujian_20_16_5", "m_yingwen/m_tujian.png");
    addList();
}

void BingRenView::addList() {
    addRows<BingRenIconView>({1, 2, 3});
}

void BingRenView::onExit() {
    // Cleared on leaving and no earlier, because the rows read this list whenever they redraw.
    BingRenManager::getInstance().bingRenTuJianNew.clear();
    AlbumView::onExit();
}

} // namespace veltrow
