#pragma once

#include "bridge/RewardReceiver.h"
#include "decoration/ZhuangShiType.h"
#include "framework/ListIconView.h"

namespace veltrow {

struct HUAZHUANGPIN_TYPE;

/// One decoration item in the strip. A tap puts it on, buys it, or asks for the video that unlocks it.
class ZhuangShiListIconView : public ListIconView, public RewardReceiver {
public:
    /// Builds the cell around the item's picture. The item's category, number and kind are set before.
    void addIcon(std::string_view file);

    void onClick(Vec2 point) override;
    bool commitsOnTap() const override;
    void addShiPinEnd() override;

private:
    enum class TapOutcome { PutOn, AskForVideo, ShowShortfall, Buy };

    TapOutcome tapOutcome() const;
    ZHUANGSHI_TYPE kind() const { return static_cast<ZHUANGSHI_TYPE>(getIconStyle()); }
    HUAZHUANGPIN_TYPE item() const;
    bool isUsable() const;
    float pictureScale() const;
    void showBadge();
    void buy(int price);
    void unlock();
    void apply() const;
};

} // namespace veltrow
