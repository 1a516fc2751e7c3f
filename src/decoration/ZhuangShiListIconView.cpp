/*
 * Builds one cell of the strip and decides what a tap on it does. The catalogue record, looked up
 * anew by category and number, tells whether the item is usable, and tapOutcome() combines that
 * with the price and the player's coins. An unlock, at once for coins or through addShiPinEnd()
 * for a video, opens the record, refreshes the badge and puts the item on. Putting it on stores
 * the pick in DataManager, from which the parent screen's layouts are then updated.
 */
#include "decoration/ZhuangShiListIconView.h"

#include "app/DataManager.h"
#include "app/UiLayer.h"
#include "bridge/RewardVideoManager.h"
#include "decoration/SaveFaceManager.h"
#include "decoration/ZhanShiView.h"
#include "decoration/ZhuangShiPinManager.h"
#include "decoration/ZhuangShiRenWuView.h"
#include "decoration/ZhuangShiView.h"
#include "decoration/ZhuangShiYaChiView.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/NumberLabel.h"
#include "services/GouMaiBuGouView.h"
#include "services/JinBiManager.h"
#include "services/ParManager.h"

namespace veltrow {
namespace {

constexpr Size kCell{144, 144};
constexpr Size kBackgroundCell{183, 144};

constexpr float kSmallPicture = 0.8f;
/// Two of the ornaments are strings that reach across the whole mouth.
constexpr int kBeads = 3;
constexpr int kJewels = 6;
constexpr float kStringPicture = 0.5f;

constexpr float kMarkDelay = 0.15f;

} // namespace

void ZhuangShiListIconView::addIcon(std::string_view file) {
    setFileName(file);
    setAnchor({0.5f, 0.5f});
    setSize(kind() == ZHUANGSHI_TYPE::Background ? kBackgroundCell : kCell);
    Node& cell = loadUI("m_csb/zhuangshi_list_icon.csb", ALIGNTYPE::None, SCALETYPE::None);
    cell.setName("icon");
    cell.setPosition(size().centre());
    cell.child("icon").add<Sprite>(file).setScale(pictureScale());
    showBadge();
}

float ZhuangShiListIconView::pictureScale() const {
    if (kind() == ZHUANGSHI_TYPE::ToothOrnament) {
        return getIconNum() == kBeads || getIconNum() == kJewels ? kStringPicture : kSmallPicture;
    }
    return kind() == ZHUANGSHI_TYPE::Glasses ? kSmallPicture : 1;
}

HUAZHUANGPIN_TYPE ZhuangShiListIconView::item() const {
    return ZhuangShiPinManager::getInstance().getZhuangShiPin(getIconName(), getIconNum());
}

bool ZhuangShiListIconView::isUsable() const {
    // Once videos have been switched off, what they would unlock is lent for free.
    const HUAZHUANGPIN_TYPE record = item();
    // With videos off, an item of price 0 is usable while one of price 100 still has to be bought.
    return record.open || (record.price == 0 && DataManager::getInstance().getIsShouDongGuanBi());
}

void ZhuangShiListIconView::showBadge() {
    const int price = item().price;
    // At most one badge shows. A locked item of price 0 gets "shipin", a locked one of price 150
    // gets "goumai" with the number 150, and a usable one gets neither.
    ui().child("shipin").setVisible(!isUsable() && price == 0);
    ui().child("goumai").setVisible(!isUsable() && price > 0);
    ui().child<NumberLabel>("goumai/num").setNumber(price);
}

ZhuangShiListIconView::TapOutcome ZhuangShiListIconView::tapOutcome() const {
    if (isUsable()) {
        return TapOutcome::PutOn;
    }
    const int price = item().price;
    if (price == 0) {
        return TapOutcome::AskForVideo;
    }
    // Having exactly the price is enough: an item of 100 can be bought with 100 coins, but 99 lead
    // to the shortfall.
    return JinBiManager::getInstance().getJinBi() < price ? TapOutcome::ShowShortfall : TapOutcome::Buy;
}

bool ZhuangShiListIconView::commitsOnTap() const {
    const TapOutcome outcome = tapOutcome();
    // These are the two outcomes that can unlock the item. Putting on an owned item or showing the
    // shortfall costs nothing.
    return outcome == TapOutcome::AskForVideo || outcome == TapOutcome::Buy;
}

void ZhuangShiListIconView::onClick(Vec2) {
    switch (tapOutcome()) {
    // The clear cell comes here too. Its number 0 matches no record, the catalogue answers with an
    // open one, and apply() stores 0 as the pick.
    case TapOutcome::PutOn:
        apply();
        return;
    case TapOutcome::Buy:
        buy(item().price);
        return;
    case TapOutcome::AskForVideo:
        // The video's reward comes later through addShiPinEnd(). Until then the item counts as
        // locked, so this case goes on to the unmarking below.
        RewardVideoManager::getInstance().requestVideo(*this);
        break;
    case TapOutcome::ShowShortfall:
        UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
        break;
    }
    // What the player does not own yet must not look selected.
    onClickEffect(false);
}

void ZhuangShiListIconView::buy(int price) {
    // The balance is not checked again here. Call this only when tapOutcome() has returned Buy.
    JinBiManager::getInstance().xiaoFeiJinBi(price, this);
    unlock();
    onClickEffect(true);
}

void ZhuangShiListIconView::addShiPinEnd() {
    unlock();
    after(kMarkDelay, [this] {
        // onClick() took the mark off when it asked for the video, so it has to be set once the
        // item is owned.
        onClickEffect(true);
        apply();
    });
}

void ZhuangShiListIconView::unlock() {
    // The record is opened first, because showBadge() reads it to decide whether the badge goes.
    ZhuangShiPinManager::getInstance().chengeZhuangShiPin(getIconName(), getIconNum());
    showBadge();
    ParManager::getInstance().addWanChengParticle(*this, true);
    apply();
}

void ZhuangShiListIconView::apply() const {
    DataManager& picks = DataManager::getInstance();
    SaveFaceManager& outfit = SaveFaceManager::getInstance();
    // The strip's parent is the show screen for backgrounds and the decoration screen for the
    // other kinds. The casts below rely on this, so a strip must not offer a kind that belongs to
    // the other screen.
    Node& screen = *getListView()->parent();
    switch (kind()) {
    case ZHUANGSHI_TYPE::ToothColour:
        // In each case the pick is stored before the update, because SaveFaceManager and addBg()
        // take the number from DataManager and not from this cell.
        picks.setZhuangBanYanSe(getIconNum());
        outfit.addZhuangBanYanSe(screen.as<ZhuangShiView>().getYaChiView(), true);
        break;
    case ZHUANGSHI_TYPE::ToothPattern:
        picks.setZhuangBanHuaWen(getIconNum());
        outfit.addZhuangBanHuaWen(screen.as<ZhuangShiView>().getYaChiView(), true);
        break;
    case ZHUANGSHI_TYPE::ToothOrnament:
        picks.setZhuangBanXiaoShiPin(getIconNum());
        outfit.addZhuangBanXiaoShiPin(screen.as<ZhuangShiView>().getYaChiView(), true);
        break;
    case ZHUANGSHI_TYPE::Hat:
        picks.setZhuangBanMaoZi(getIconNum());
        outfit.addZhuangBanMaoZi(screen.as<ZhuangShiView>().getRenWuView(), true);
        break;
    case ZHUANGSHI_TYPE::Glasses:
        picks.setZhuangBanYanJing(getIconNum());
        outfit.addZhuangBanYanJing(screen.as<ZhuangShiView>().getRenWuView(), true);
        break;
    case ZHUANGSHI_TYPE::Background:
        picks.setZhuangBanBg(getIconNum());
        screen.as<ZhanShiView>().addBg();
        break;
    }
}

} // namespace veltrow
