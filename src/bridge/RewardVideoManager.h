#pragma once

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace veltrow {

class ListIconView;

/// A tool (by name and tag) or a list icon (by icon name and number) that a video unlocks.
struct LOCK_TYPE {
    std::string name;
    int id = 0;
    bool open = false;
};

/// Asks the host for a rewarded video and pays whoever asked.
class RewardVideoManager {
public:
    static RewardVideoManager& getInstance();

    /// Who asks: a `RewardReceiver`, or else a locked tool or icon. Held weakly.
    Node* getOpenLock() const { return openLock_.get(); }
    void setOpenLock(Node* requester) { openLock_ = requester; }
    /// Does nothing while the host has no video ready.
    void onRewardVideoOpen();
    /// The two calls above in one.
    void requestVideo(Node& requester);
    void onRewardVideoClose(bool completed);

    /// The host has a video ready.
    bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

    bool getNodeIsLock(const Node& node) const;
    /// Pins a badge on a locked node, at that fraction of its height.
    void addNodeLock(Node& node, float yFactor);
    void onClickNodeLock(Node& node, bool /*flag*/ = false) { requestVideo(node); }

    bool getIconIsLock(const ListIconView& icon) const;
    void addIconLock(ListIconView& icon);
    void onClickIconLock(ListIconView& icon);

    /// This game locks nothing behind a video, so the list starts empty.
    void initLock() {}
    void setCurrentOpen(const std::string& name, int id);
    void removeReward() { locks.clear(); }

    std::vector<LOCK_TYPE> locks;

private:
    bool isLocked(const std::string& name, int id) const;
    void reward(Node& requester);

    Handle<> openLock_;
    bool rewardVideoSuccess_ = false;
};

} // namespace veltrow
