#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The waiting room's buttons for the albums of patients and of illnesses.
class XuanZeBtnView : public BaseView {
public:
    /// Slides the panel in. It is hidden until then.
    void addAction();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    /// Mark a button while its album has something new.
    void addJiBingNew();
    void addBingRenNew();

    void openIllnesses();
    void openPatients();
};

} // namespace veltrow
