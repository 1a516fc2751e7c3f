/*
 * Fills a row of the illnesses' album, where an open illness shows its picture and name and a
 * locked one its cover. Only a locked slot leads on from a tap, to the note about unlocking it.
 */
#include "clinic/albums/JiBingIconView.h"

#include "app/UiLayer.h"
#include "clinic/JiBingManager.h"
#include "clinic/Pictures.h"
#include "clinic/albums/JiBingKaiQiView.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"
#include "services/LanguageManager.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr Size kRowSize{540, 200};

} // namespace

void JiBingIconView::addIcon() {
    addRow("m_csb/jibing_icon.csb", kRowSize);
    setIsClickEffect(false);
    changeZhuangTai();
}

void JiBingIconView::changeZhuangTai() {
    const JiBingManager& catalogue = JiBingManager::getInstance();
    for (const Node& slot : slots()) {
        // The album has four rows, so with slots tagged 1 to 3 the last id asked for is (4 - 1) *
        // 3 + 3 = 12, and the catalogue has to cover it.
        const JIBING_TYPE illness = catalogue.getJiBing(idIn(slot));
        const bool isNew = std::ranges::count(catalogue.jiBingTuJianNew, illness.id) > 0;
        slot.child("new").setVisible(illness.open && isNew);
        slot.child("suo").setVisible(!illness.open);
        slot.child("icon").setVisible(illness.open);
        slot.child<Label>("name").setText(illness.open ? LanguageManager::getInstance().getInfo(illness.name)
                                                       : "????");
        if (illness.open) {
            slot.child<Sprite>("icon").setPicture(illnessPicture(illness.id));
        }
    }
}

void JiBingIconView::onClick(Vec2 point) {
    const Node* slot = tapSlot(point);
    // An open illness has had its tap feedback from tapSlot() by now, and nothing more follows.
    if (slot && !JiBingManager::getInstance().getJiBing(idIn(*slot)).open) {
        UiLayer::getInstance().addSUINode(create<JiBingKaiQiView>()).addInfo(idIn(*slot));
    }
}

} // namespace veltrow
