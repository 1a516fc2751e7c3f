/*
 * Lists the achievements in the order of their progress.
 */
#include "clinic/albums/ChengJiuView.h"

#include "clinic/ChengJiuManager.h"
#include "clinic/albums/ChengJiuIconView.h"

#include <algorithm>

namespace veltrow {

void ChengJiuView::onRun() {
    addPage(kLayout, "m_cj_2_6_8", "m_yingwen/m_cj_2.png");
    addList();
}

bool ChengJiuView::addSortList(const CHENGJIU_TYPE& a, const CHENGJIU_TYPE& b) {
    return a.progress() > b.progress();
}

void ChengJiuView::addList() {
    // A copy, so that sorting leaves the manager's own order alone.
    std::vector<CHENGJIU_TYPE> achievements = ChengJiuManager::getInstance().chengJiuList;
    // Stable, so achievements with equal progress, such as those not yet begun, keep their order
    // from the manager.
    std::ranges::stable_sort(achievements, addSortList);
    std::vector<int> ids(achievements.size());
    std::ranges::transform(achievements, ids.begin(), &CHENGJIU_TYPE::id);
    addRows<ChengJiuIconView>(ids);
}

} // namespace veltrow
