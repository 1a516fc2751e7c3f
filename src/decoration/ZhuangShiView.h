#pragma once

#include "decoration/ZhuangShiType.h"
#include "framework/StepView.h"

namespace veltrow {

class ZhuangShiListView;
class ZhuangShiRenWuView;
class ZhuangShiToolView;
class ZhuangShiYaChiView;

/// The decoration screen: first the teeth are decorated, then the patient gets a hat and glasses.
class ZhuangShiView : public StepView {
public:
    /// The button bar's "next".
    void addNext();
    void addList(ZHUANGSHI_TYPE kind);
    /// Brings in the tray of the current step, if it has one.
    void addTray();

    ZhuangShiRenWuView& getRenWuView() const;
    ZhuangShiYaChiView& getYaChiView() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void changeStepAfter(float seconds, GAME_STEP next);
    void offerTray(ZhuangShiToolView& tray, bool isKnown);

    Handle<ZhuangShiRenWuView> renWuView_;
    Handle<ZhuangShiYaChiView> yaChiView_;
    Handle<ZhuangShiToolView> tool1View_;
    Handle<ZhuangShiToolView> tool2View_;
    Handle<ZhuangShiListView> listView_;
};

} // namespace veltrow
