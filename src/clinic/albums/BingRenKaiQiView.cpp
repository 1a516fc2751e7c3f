/*
 * Joins two translated halves around the patient's `need`, which stands for visits here because
 * the album opens this note only for patients not on sale.
 */
#include "clinic/albums/BingRenKaiQiView.h"

#include "clinic/BingRenManager.h"
#include "services/LanguageManager.h"

namespace veltrow {

void BingRenKaiQiView::addInfo(int patient) {
    const LanguageManager& texts = LanguageManager::getInstance();
    const int visits = BingRenManager::getInstance().getBingRen(patient).need;
    setInfo(texts.getInfo("jiesuobingrentiaojiao1") + " " + std::to_string(visits) + " " +
            texts.getInfo("jiesuobingrentiaojiao2"));
}

} // namespace veltrow
