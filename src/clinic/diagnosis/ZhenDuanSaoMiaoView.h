#pragma once

#include "framework/SUIDopView.h"

namespace veltrow {

/// The mouth scanner. For each illness a marker lights up, and a card dragged onto it reveals the illness.
class ZhenDuanSaoMiaoView : public SUIDopView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

private:
    /// Starts the sweeping bar.
    void addTiaoAction();
    /// Fills the strip with the illnesses, still covered.
    void addJiBing();
    /// Hides one marker for each illness.
    void addTiShi();
    void addTutorialHint();

    /// Lights the next marker, or ends the scan.
    void addJinKuang();
    /// Brings in the card for the marker.
    void addYiDong(const Node& marker);
    /// Shows the way from the card to the lit marker.
    void addYiDongTiShi();
    void pickUpCard(const Touch& touch);
    void onMarkerFound(Node& marker);
    /// The next illness flies from the marker into its slot.
    void addJiBingChuXian(const Node& marker);

    /// The scanner slides away and leaves the strip and the treatment button.
    void addEnd();
    void addTreatButton();
    void press(Node& button);

    Sprite& card() const { return ui().child<Sprite>("yidong"); }
    NodeList markers() const { return ui().child("weizhi").children(); }
    NodeList slots() const { return ui().child("icon").children(); }
};

} // namespace veltrow
