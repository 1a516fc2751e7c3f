/*
 * Shows the chosen patient's teeth, wearing the picked colour, pattern and ornament. The layout is
 * chosen once, when the view runs; the later calls just zoom its "ya" node and switch the view's
 * visibility.
 */
#include "decoration/ZhuangShiYaChiView.h"

#include "clinic/BingRenManager.h"
#include "decoration/SaveFaceManager.h"
#include "decoration/TeethZoom.h"

namespace veltrow {

void ZhuangShiYaChiView::onRun() {
    const int patient = BingRenManager::getInstance().getXuanZeBingRen();
    // These two patients share layout "14". Any other patient's number goes into the file name.
    const bool sharesLayout = patient == BingRenId::kOfficeWorker || patient == BingRenId::kChild;
    loadUI("m_csb/zhuangshi_ya_" + (sharesLayout ? "14" : std::to_string(patient)) + ".csb",
           ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
    SaveFaceManager& outfit = SaveFaceManager::getInstance();
    outfit.addZhuangBanYanSe(*this, false);
    outfit.addZhuangBanHuaWen(*this, false);
    outfit.addZhuangBanXiaoShiPin(*this, false);
}

void ZhuangShiYaChiView::addFangDa() {
    setVisible(true);
    TeethZoom::zoomIn(ui().child("ya"));
}

void ZhuangShiYaChiView::addSuoXiao() {
    // Hiding waits for the end of the zoom, or the shrinking would not be seen.
    TeethZoom::zoomOut(ui().child("ya"), [this] { setVisible(false); });
}

void ZhuangShiYaChiView::addZhanShi() {
    TeethZoom::setZoomedIn(ui().child("ya"));
}

} // namespace veltrow
