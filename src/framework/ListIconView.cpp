/*
 * Builds a list entry around one picture and shows or removes its selection mark. `addFile` sizes
 * the entry to the scaled picture, and `onClickEffect` later places the mark by that size, so
 * `addFile` has to come first. The mark is a child found again by its fixed name.
 */
#include "framework/ListIconView.h"

#include "bridge/RewardVideoManager.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kMarkName = "list_yes";
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kBottomMiddle{0.5f, 0};
constexpr int kBehindPicture = -1;
constexpr float kHaloHalfTurnSeconds = 2;

} // namespace

void ListIconView::addFile(std::string_view fileName, float scale) {
    setFileName(fileName);
    setAnchor(kMiddle);
    Sprite& picture = add<Sprite>(fileName);
    picture.setName("icon");
    picture.setScale(scale);
    // The size must be set before the next line, which reads it to centre the picture.
    setSize(picture.size() * scale);
    picture.setPosition(size().centre());
    RewardVideoManager::getInstance().addIconLock(*this);
}

void ListIconView::onClickEffect(bool selected) {
    // Removing the old mark first keeps a repeated selection from stacking two.
    removeChild(kMarkName);
    if (!selected) {
        return;
    }
    if (isClickEffect_) {
        EffectManager::getInstance().playToFlatToInit(*this, 1, 1);
    }
    switch (isClickFlag_) {
    case SelectionMark::Halo:
        EffectManager::getInstance().addXuanZhuan(addMark("list_yes_1.png", kBehindPicture, kMiddle),
                                                  kHaloHalfTurnSeconds);
        break;
    case SelectionMark::Underline:
        addMark("list_yes_2.png", kBehindPicture, kBottomMiddle);
        break;
    case SelectionMark::Tick:
        addMark("duigou.png", 0, kBottomMiddle);
        break;
    case SelectionMark::None:
        break;
    }
}

// `place` is both the mark's anchor and a fraction of the entry's size: {0.5, 0} puts bottom
// middle on bottom middle.
Node& ListIconView::addMark(std::string_view picture, int z, Vec2 place) {
    Sprite& mark = addChild(create<Sprite>(picture), z);
    mark.setName(kMarkName);
    mark.setAnchor(place);
    mark.setPosition(size().at(place));
    return mark;
}

} // namespace veltrow
