/*
 * Draws one achievement, as a count towards its goal or as a medal.
 */
#include "clinic/albums/ChengJiuIconView.h"

#include "clinic/ChengJiuManager.h"
#include "clinic/Pictures.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "services/LanguageManager.h"

namespace veltrow {
namespace {

constexpr Size kRowSize{544, 157};

} // namespace

void ChengJiuIconView::addIcon() {
    addRow("m_csb/chengjiu_icon.csb", kRowSize);
    changeZhuangTai();
}

void ChengJiuIconView::changeZhuangTai() {
    const CHENGJIU_TYPE achievement = ChengJiuManager::getInstance().getChengJiu(getIconNum());
    const bool isComplete = achievement.isComplete();
    const Node& card = ui().child("icon");
    card.child<Label>("info").setText(LanguageManager::getInstance().getInfo(achievement.name));
    // Reads "3/10" for a `num` of 3 and a `need` of 10, and is hidden below once the goal is
    // reached.
    card.child<Label>("num").setText(std::to_string(achievement.num) + "/" +
                                     std::to_string(achievement.need));
    // The progress is a share of the goal, so it is scaled to the bar's own range. The bar stays
    // visible next to the medal.
    card.child<ProgressBar>("bar").setPercent(achievement.progress() * ProgressBar::kFull);
    card.child("num").setVisible(!isComplete);
    for (const std::string_view award : {"jiangbei_di", "jiangbei", "max"}) {
        card.child(award).setVisible(isComplete);
    }
    // The medal sprite is hidden until completion, so its picture is not set before then.
    if (isComplete) {
        card.child<Sprite>("jiangbei").setPicture(medalPicture(achievement.id));
    }
}

} // namespace veltrow
