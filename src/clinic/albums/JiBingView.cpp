/*
 * Builds the illnesses' page with four rows, and on leaving empties the list that their "new"
 * badges are read from.
 */
#include "clinic/albums/JiBingView.h"

#include "clinic/JiBingManager.h"
#include "clinic/albums/JiBingIconView.h"

namespace veltrow {

void JiBingView::onRun() {
    addPage(kLayout, "m_tj_15_6_0", "m_yingwen/m_tj.png");
    addList();
}

void JiBingView::addList() {
    addRows<JiBingIconView>({1, 2, 3, 4});
}

void JiBingView::onExit() {
    JiBingManager::getInstance().jiBingTuJianNew.clear();
    AlbumView::onExit();
}

} // namespace veltrow
