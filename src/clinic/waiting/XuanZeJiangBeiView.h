#pragma once

#include "framework/BaseView.h"

namespace veltrow {

class Sprite;

/// The gift box that brings a new medal to the wall of the waiting room, whose child it is.
class XuanZeJiangBeiView : public BaseView {
public:
    /// Packs a copy of this medal of the wall.
    void addJiangBei(Sprite& medal);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    /// The box drops in.
    void addJinAction();
    /// The box opens, delivers its medal and leaves.
    void addKaiAction();
    void showOffMedal();
    void flyToWall();

    Node& giftBox() const { return ui().child("hezi"); }
    Node& trophy() const { return ui().child("hezi/jiangbei"); }

    /// The medal's place on the wall.
    Handle<> jiangBeiNode_;
};

} // namespace veltrow
