/*
 * Records which premium tools have been unlocked. A tool is known by name and tag together, so the
 * ordinary variant of a listed name is not found and counts as unlocked. The tools start out
 * locked, and each unlocking is saved at once.
 */
#include "treatment/ZhiLiaoGongJuManager.h"

#include "engine/scene/Node.h"
#include "services/LocalManager.h"

#include <algorithm>

namespace veltrow {

namespace {

auto isTool(const std::string& name, int tag) {
    // Holds `name` by reference, so use the predicate only while that string lives.
    return [&name, tag](const ZHILIAOGONGJU_TYPE& tool) { return tool.name == name && tool.tag == tag; };
}

} // namespace

ZhiLiaoGongJuManager& ZhiLiaoGongJuManager::getInstance() {
    static ZhiLiaoGongJuManager instance;
    return instance;
}

void ZhiLiaoGongJuManager::initGongJu() {
    for (const char* name :
         {"ziwaideng", "jieyaji", "yaxian", "damoqi", "shajunji", "yagen", "yashua", "penwu", "rongjieye"}) {
        // Appends without clearing, so a second call would list each tool twice.
        gongJuList.push_back({.name = name, .tag = kPremiumTag});
    }
}

bool ZhiLiaoGongJuManager::getIsGongJuLock(const Node& tool) const {
    const auto record = std::ranges::find_if(gongJuList, isTool(tool.name(), tool.tag()));
    return record != gongJuList.end() && !record->unlocked;
}

void ZhiLiaoGongJuManager::changeGongJu(const std::string& name, int tag) {
    const auto record = std::ranges::find_if(gongJuList, isTool(name, tag));
    // An unlisted name or tag changes nothing and saves nothing.
    if (record != gongJuList.end()) {
        record->unlocked = true;
        LocalManager::getInstance().writeLocal_ZhiLiaoGongJu();
    }
}

} // namespace veltrow
