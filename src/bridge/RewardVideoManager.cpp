#include "bridge/RewardVideoManager.h"

#include "app/UiLayer.h"
#include "bridge/RewardReceiver.h"
#include "bridge/RewardVideoLoadingView.h"
#include "bridge/RewardVideoLockView.h"
#include "bridge/SDKManager.h"
#include "engine/scene/Stage.h"
#include "framework/ListIconView.h"
#include "services/ParManager.h"

#include <algorithm>
#include <utility>

namespace veltrow {

namespace {

constexpr std::string_view kSpinnerName = "video_loading";
constexpr float kRewardDelay = 0.2f;
constexpr float kIconBadgeHeight = 0.4f;

void pinBadge(Node& node, float yFactor) {
    auto& badge = node.add<RewardVideoLockView>();
    badge.addLockPng();
    badge.setPosition(node.size().at({0.5f, yFactor}));
}

} // namespace

RewardVideoManager& RewardVideoManager::getInstance() {
    static RewardVideoManager instance;
    return instance;
}

void RewardVideoManager::requestVideo(Node& requester) {
    setOpenLock(&requester);
    onRewardVideoOpen();
}

void RewardVideoManager::onRewardVideoOpen() {
    if (SDKManager::getInstance().isRewardVideoLoader()) {
        UiLayer::getInstance().add<RewardVideoLoadingView>().setName(kSpinnerName);
        SDKManager::getInstance().showRewardVideo();
    }
}

void RewardVideoManager::onRewardVideoClose(bool completed) {
    UiLayer::getInstance().removeChild(kSpinnerName);
    if (!openLock_ || !completed) {
        return;
    }
    // Forgotten now, not after the delay: a repeated report must not pay twice, nor a new request be lost.
    // The delay runs on the scene, because a tap on the requester may stop the requester's own actions.
    stage().scene().after(kRewardDelay, [this, requester = std::exchange(openLock_, nullptr)] {
        if (requester && requester->isInScene()) {
            reward(*requester);
        }
    });
}

void RewardVideoManager::reward(Node& requester) {
    if (auto* receiver = dynamic_cast<RewardReceiver*>(&requester)) {
        receiver->addShiPinEnd();
        return;
    }
    requester.removeChild(RewardVideoLockView::kName);
    if (const auto* icon = dynamic_cast<ListIconView*>(&requester)) {
        setCurrentOpen(icon->getIconName(), icon->getIconNum());
    } else {
        setCurrentOpen(requester.name(), requester.tag());
    }
    ParManager::getInstance().addChuXianParticle(requester);
}

bool RewardVideoManager::getNodeIsLock(const Node& node) const {
    return isLocked(node.name(), node.tag());
}

void RewardVideoManager::addNodeLock(Node& node, float yFactor) {
    if (getNodeIsLock(node)) {
        pinBadge(node, yFactor);
    }
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon) const {
    return isLocked(icon.getIconName(), icon.getIconNum());
}

void RewardVideoManager::addIconLock(ListIconView& icon) {
    if (getIconIsLock(icon)) {
        pinBadge(icon, kIconBadgeHeight);
    }
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
    requestVideo(icon);
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int id) {
    for (LOCK_TYPE& lock : locks) {
        if (lock.name == name && lock.id == id) {
            lock.open = true;
        }
    }
}

bool RewardVideoManager::isLocked(const std::string& name, int id) const {
    const auto lock = std::ranges::find_if(
        locks, [&](const LOCK_TYPE& entry) { return entry.name == name && entry.id == id; });
    return lock != locks.end() && !lock->open;
}

} // namespace veltrow
