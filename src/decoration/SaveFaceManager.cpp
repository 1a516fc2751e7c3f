/*
 * Dresses a patient's layout according to the picks in DataManager, and keeps a picture of the
 * face for use in another layout. The dressing methods read the pick when they are called, so a
 * caller stores a new pick first and then calls the method. Hats and glasses are switched by
 * showing the child whose tag is the pick, while teeth, patterns and ornaments get a picture file
 * whose name is built from the patient and the pick. The picks and the kept picture live in
 * DataManager, not here.
 */
#include "decoration/SaveFaceManager.h"

#include "app/DataManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/NodeGroups.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseView.h"
#include "services/ParManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kTeeth = "ya/yachi";
constexpr std::string_view kPattern = "ya/huawen";
constexpr std::string_view kOrnament = "ya/zhuangshi";
constexpr std::string_view kFace = "nv/face";

/// Where the pictures of one kind of mouth are, and how their names begin.
struct ToothPictures {
    std::string_view folder, natural, coloured, patternOnNatural, patternOnColour, ornament;

    // For the cat, path("i_yachi_", "3") gives "m_zhuangshi/mao/i_yachi_3.png". Without a number
    // the stem is the whole file name.
    std::string path(std::string_view stem, const std::string& number = {}) const {
        return "m_zhuangshi/" + std::string(folder) + "/" + std::string(stem) + number + ".png";
    }
};

int patient() {
    return BingRenManager::getInstance().getXuanZeBingRen();
}

// The strings fill the fields of ToothPictures in the order of their declaration, so a new field
// has to be added at the same place in each row. Patients without a case of their own share the
// "renda" pictures.
ToothPictures toothPictures() {
    switch (patient()) {
    case BingRenId::kCat:
        return {"mao", "yuanshi", "i_yachi_", "i_huawen_", "i_huawenbai_", "i_mao_"};
    case BingRenId::kDog:
        return {"gouyachi", "i_gouya", "i_yachi_", "i_hw_2_", "i_hw_1_", "g"};
    case BingRenId::kRabbit:
        return {"tuzi", "yuanshi", "i_yachi_", "i_huawen_", "i_huawenbai_", "i_tuzi_"};
    case BingRenId::kCow:
        return {"niuyachi", "i_niuya", "i_yachi_", "i_hw_2_", "i_hw_1_", "n"};
    default:
        return {"renda", "s_chushi_", "s_ys", "s_huawen_s", "s_huawen_", "s_xiaoshipin_"};
    }
}

void burstIf(bool effect, const Node& node) {
    if (effect) {
        ParManager::getInstance().addHuanZhuangParticle(node);
    }
}

// The burst comes after the switch, so it lands on the item now shown and not on the one taken
// off.
void wear(const Node& layer, int pick, bool effect) {
    showOnlyTag(layer, pick);
    for (const Node& item : visibleOnes(layer.children())) {
        burstIf(effect, item);
    }
}

void setVisibleIfPresent(Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

/// People have a sprite for each tooth, in rows.
void colourEachTooth(const Node& teeth, int colour) {
    // A tooth's tag is its number in the file name. With colour 2 the tooth tagged 5 gets
    // "s_ys2_5.png", and with colour 0 it gets "s_chushi_5.png".
    const ToothPictures pictures = toothPictures();
    for (const Node& row : teeth.children()) {
        for (Node& tooth : row.children()) {
            const std::string number = std::to_string(tooth.tag());
            tooth.as<Sprite>().setPicture(
                colour < 1 ? pictures.path(pictures.natural, number)
                           : pictures.path(pictures.coloured, std::to_string(colour) + "_" + number));
        }
    }
}

/// Animals have one sprite for all their teeth.
void colourAllTeeth(Sprite& teeth, int colour) {
    const ToothPictures pictures = toothPictures();
    teeth.setPicture(colour < 1 ? pictures.path(pictures.natural)
                                : pictures.path(pictures.coloured, std::to_string(colour)));
}

void overlay(Sprite& sprite, std::string_view stem, int pick, bool effect) {
    // A pick of 0 hides the sprite and leaves its picture alone, so no file is looked up for
    // number 0.
    sprite.setVisible(pick >= 1);
    if (sprite.isVisible()) {
        sprite.setPicture(toothPictures().path(stem, std::to_string(pick)));
    }
    burstIf(effect, sprite);
}

} // namespace

SaveFaceManager& SaveFaceManager::getInstance() {
    static SaveFaceManager instance;
    return instance;
}

void SaveFaceManager::addZhuangBanMaoZi(BaseView& view, bool effect) {
    const int hat = DataManager::getInstance().getZhuangBanMaoZi();
    const Node& figure = view.ui();
    // A hat is spread over three layers that have to get the same pick. The last one is worn
    // without a burst.
    wear(figure.child("maoziqian1"), hat, effect);
    wear(figure.child("maoziqian2"), hat, effect);
    wear(figure.child("maozihou"), hat, false);
    // These two nodes take turns, depending on whether a hat is worn. They are looked up with
    // find() because a layout may lack them.
    setVisibleIfPresent(figure.find("xiao/toufa_maozimei"), hat < 1);
    setVisibleIfPresent(figure.find("xiao/toufa_maozi"), hat >= 1);
}

void SaveFaceManager::addZhuangBanYanJing(BaseView& view, bool effect) {
    wear(view.ui().child("yanjing"), DataManager::getInstance().getZhuangBanYanJing(), effect);
}

void SaveFaceManager::addZhuangBanYanSe(BaseView& view, bool effect) {
    const int colour = DataManager::getInstance().getZhuangBanYanSe();
    if (BingRenId::isPerson(patient())) {
        colourEachTooth(view.ui().child(kTeeth), colour);
    } else {
        colourAllTeeth(view.ui().child<Sprite>(kTeeth), colour);
    }
    // The burst is played here, at the pattern's node, so the refresh below passes false to avoid
    // a second one.
    burstIf(effect, view.ui().child(kPattern));
    // A pattern is drawn in other colours on coloured teeth.
    addZhuangBanHuaWen(view, false);
}

void SaveFaceManager::addZhuangBanHuaWen(BaseView& view, bool effect) {
    const DataManager& picks = DataManager::getInstance();
    const ToothPictures pictures = toothPictures();
    overlay(view.ui().child<Sprite>(kPattern),
            picks.getZhuangBanYanSe() < 1 ? pictures.patternOnNatural : pictures.patternOnColour,
            picks.getZhuangBanHuaWen(), effect);
}

void SaveFaceManager::addZhuangBanXiaoShiPin(BaseView& view, bool effect) {
    overlay(view.ui().child<Sprite>(kOrnament), toothPictures().ornament,
            DataManager::getInstance().getZhuangBanXiaoShiPin(), effect);
}

void SaveFaceManager::onSaveFace(BaseView& view) {
    const Node& face = view.ui().child(kFace);
    const Rect box = face.worldBox();
    // Dividing out the face's own transform leaves the placement of its parent in the world.
    // Moving the origin back by the box's corner then puts the face at the corner of a texture
    // that is just as large as the box.
    Affine placement = face.toWorldTransform() * face.toParentTransform().inverse();
    placement.origin = placement.origin - box.min;
    const auto picture = engine().drawToTexture(face, box.size(), placement);
    DataManager::getInstance().setSaveFace(picture);
    view.add<Sprite>(picture).setPosition(windowSize().at({-1, -1}));
}

void SaveFaceManager::addSaveFace(BaseView& view) {
    if (const auto& picture = DataManager::getInstance().getSaveFace()) {
        Node& face = view.ui().child(kFace);
        // The layout's own face is cleared only when a picture has been kept. The picture is
        // stretched to the node, so it fits even if the face had another size on screen when it
        // was taken.
        face.removeAllChildren();
        Sprite& snapshot = face.add<Sprite>(picture);
        snapshot.setPosition(face.size().centre());
        snapshot.stretchTo(face.size());
    }
}

} // namespace veltrow
