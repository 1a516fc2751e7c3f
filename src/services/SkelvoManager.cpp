/*
 * Loads a fixed list of skeletal exports into the shared skeleton library and builds views that
 * play them by name. The loading hangs on the constructor, so it happens once, on whichever call
 * to `getInstance` comes first. A view is scaled before it is placed, because its distance from
 * the screen's edge depends on its scale.
 */
#include "services/SkelvoManager.h"

#include "engine/skeleton/SkeletonLibrary.h"

namespace veltrow {

namespace {

void loadExport(const std::string& name) {
    const std::string stem = "Osteo/" + name + "/" + name;
    skeletons().loadSkeleton(stem + "_ske.json");
    skeletons().loadAtlas(stem + "_tex.json");
}

Vec2 placeFor(ALIGNTYPE align, float scaleY) {
    const Vec2 centre = windowSize().centre();
    // The view's origin is its centre, so it sits half its scaled height in from the edge: 1000
    // units at scale 1.2 give 600.
    const float halfHeight = kDesignSize.height / 2 * scaleY;
    switch (align) {
    case ALIGNTYPE::Centre:
        return centre;
    case ALIGNTYPE::TopCentre:
        return {centre.x, windowSize().height - halfHeight};
    case ALIGNTYPE::BottomCentre:
        return {centre.x, halfHeight};
    default:
        return {};
    }
}

} // namespace

SkelvoManager& SkelvoManager::getInstance() {
    static SkelvoManager instance;
    return instance;
}

void SkelvoManager::addInitFire() {
    loadExport("zhishishou_lan");
    // Two exports for each patient: "gou" loads "yayi_gou_yan" and "yayi_gou_zui".
    for (const char* patient : {"gou", "haizi", "laoren", "mao", "mote", "niu", "shangban", "tuzi"}) {
        for (const char* eyesOrMouth : {"_yan", "_zui"}) {
            loadExport(std::string("yayi_") + patient + eyesOrMouth);
        }
    }
}

Owned<SkelvoView> SkelvoManager::getActionNodeFromSkelvo(const std::string& name, ALIGNTYPE align,
                                                         SCALETYPE scale, int playTimes) {
    auto view = create<SkelvoView>();
    view->addSkelvoAnimate(name, playTimes);
    ReaderManager::applyScale(*view, scale);
    view->setPosition(placeFor(align, view->scale().y));
    return view;
}

} // namespace veltrow
