/*
 * Fills a row of the patients' album and answers taps on it. A tap looks up the patient's record
 * afresh and takes one of three ways: an open patient is called in, one for sale is offered at its
 * price, and any other gets a note on how to unlock it. A purchase joins the first way once it has
 * opened the patient.
 */
#include "clinic/albums/BingRenIconView.h"

#include "app/MainLayer.h"
#include "app/UiLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/Pictures.h"
#include "clinic/albums/BingRenKaiQiView.h"
#include "clinic/waiting/XuanZeView.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/NumberLabel.h"
#include "services/GouMaiView.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr Size kRowSize{540, 270};

} // namespace

void BingRenIconView::addIcon() {
    addRow("m_csb/bingren_icon.csb", kRowSize);
    setIsClickEffect(false);
    changeZhuangTai();
}

void BingRenIconView::changeZhuangTai() {
    const BingRenManager& catalogue = BingRenManager::getInstance();
    for (Node& slot : slots()) {
        // The last row may have more slots than there are patients left, and those are skipped
        // before a lookup with an id past the end.
        if (idIn(slot) > BingRenId::kCount) {
            slot.setVisible(false);
            continue;
        }
        const BINGREN_TYPE patient = catalogue.getBingRen(idIn(slot));
        const bool isNew = std::ranges::count(catalogue.bingRenTuJianNew, patient.id) > 0;
        const bool isOnOffer = !patient.open && BingRenId::isForSale(patient.id);
        slot.child<Sprite>("icon").setPicture(portraitPicture(patient.id, patient.open));
        slot.child("new").setVisible(patient.open && isNew);
        slot.child("jinbi").setVisible(isOnOffer);
        if (isOnOffer) {
            // For a patient on sale `need` is the price; for the others BingRenKaiQiView shows it
            // as a number of visits.
            slot.child<NumberLabel>("jinbi/num").setNumber(patient.need);
        }
    }
}

void BingRenIconView::onClick(Vec2 point) {
    Node* slot = tapSlot(point);
    if (!slot) {
        return;
    }
    const BINGREN_TYPE patient = BingRenManager::getInstance().getBingRen(idIn(*slot));
    if (patient.open) {
        addXuanZeBingRen(patient.id, true);
    } else if (BingRenId::isForSale(patient.id)) {
        offer(*slot, patient.need);
    } else {
        UiLayer::getInstance().addSUINode(create<BingRenKaiQiView>()).addInfo(patient.id);
    }
}

void BingRenIconView::offer(Node& slot, int price) {
    GouMaiView& dialog = UiLayer::getInstance().addSUINode(create<GouMaiView>());
    // The row may be gone by the time of the purchase, so it is held by a handle and tested, while
    // the patient is opened in either case.
    dialog.addJiaGe(price, &slot, [row = Handle<BingRenIconView>(this), patient = idIn(slot)] {
        BingRenManager::getInstance().changeBingRenOpen(patient);
        if (row) {
            row->changeZhuangTai();
            row->addXuanZeBingRen(patient, false);
        }
    });
}

void BingRenIconView::addXuanZeBingRen(int patient, bool byTap) {
    // Makes drawPatient() keep this choice instead of its own draw.
    BingRenManager::getInstance().setIsShouDongXuanZeBingRen(true);
    BingRenManager::getInstance().setXuanZeBingRen(patient);
    UiLayer::getInstance().removeSUINode(getListView()->as<BaseView>());
    if (auto* room = dynamic_cast<XuanZeView*>(MainLayer::getInstance().getUINode())) {
        room->addBingRenXuanZe(byTap);
    }
}

} // namespace veltrow
