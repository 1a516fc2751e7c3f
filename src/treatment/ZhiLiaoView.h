#pragma once

#include "bridge/RewardReceiver.h"
#include "clinic/YaChiView.h"

namespace veltrow {

/// The treatment screen: one icon per illness, a mini-game behind each, and the pay at the end.
class ZhiLiaoView : public YaChiView, public RewardReceiver {
public:
    /// Called once by each mini-game, just before it removes itself.
    void addCaoZuoEnd(int illnessId);
    /// Multiplies the pay.
    void addShiPinEnd() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    /// A video offer, which picks the coins, asks for a video.
    bool commitsOnRelease(const Touch&) const override { return isClickNodeNamed("jinbi"); }

private:
    /// Fills the tray of illnesses.
    void addJiBing();
    /// Starts a mini-game.
    void addCaoZuo(int illnessId);
    /// Everything is treated.
    void addGuoGuan();
    /// The patient closes the mouth.
    void addBiZui();
    /// Shows the pay.
    void addQian();
    void addQianShuLiang();
    /// Pays and moves on.
    void addLingQian();

    NodeList untreatedIcons() const;
    /// Those that would multiply the pay; at most one is shown.
    NodeList videoButtons() const;
    int shownPay() const;
    void showPay(int coins);
};

} // namespace veltrow
