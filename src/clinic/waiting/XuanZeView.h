#pragma once

#include "framework/BaseView.h"

namespace veltrow {

class Sprite;

/// The waiting room: the cured patient leaves, a new medal is presented, and the next patient walks in.
class XuanZeView : public BaseView {
public:
    /// Replaces the waiting patient with the one picked in the album. A purchase may have earned a medal, so
    /// it does not keep the wall.
    void addBingRenXuanZe(bool keepWall);
    /// Called by the medal box when its medal has landed on the wall.
    void addChengJiuJiangBeiEnd();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;

private:
    /// Sets the speech bubble bobbing.
    void addInitAction();
    void resumeTutorial();

    /// Fills the medal wall and picks the medal to present.
    void addChengJiu();
    /// Presents that medal, or goes straight on to the next patient.
    void addChengJiuJiangBei();

    /// Sees the cured patient off, if there is one.
    void addBingRenZhiLiaoEnd();
    void addBingRenZhiLiaoEndAction();
    static void dress(const Node& figure, int patient);
    /// Show the chosen hat, and the chosen glasses, among the group's children.
    static void addBingRenZhiLiaoEndMaoZi(const Node& group);
    static void addBingRenZhiLiaoEndYanJing(const Node& group);

    void openForNextPatient();
    void addBingRen();
    static void addJiBing();
    /// Adds the selected patient in that mood, `x` from the waiting place.
    Node& addFigure(std::string_view mood, std::string_view name, float x);
    void walkIn();
    void raiseBubble();
    void announceNewcomer();

    bool isOnPatient(Vec2 point) const;
    void onPatientTapped();
    void onWallTapped();
    /// On to the diagnosis.
    void addZhiLiaoAction();

    Node& bubble() const { return ui().child("renwu_p/paopao"); }
    Node& wall() const { return ui().child("chengjiu"); }

    /// The medal on the wall that the box has to deliver.
    Handle<Sprite> jiangBeiNode_;
    /// From the box's arrival until its medal lands. Meanwhile nobody walks in.
    bool isPresentingMedal_ = false;
};

} // namespace veltrow
