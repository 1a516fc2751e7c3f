#pragma once

#include "framework/SUIView.h"

namespace veltrow {

class ScrollView;

/// The privacy policy inside the game: a full-screen page that scrolls under a close bar.
class YinSiZhengCeKuangView : public SUIView {
public:
    /// Keeps the close bar out of the screen's top inset.
    void addBuJu();
    /// Shows the text, or asks for it and looks again shortly.
    void addNeiRong();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void loadPage();
    void addSpinner();
    void showText(const std::string& text);
    ScrollView& addScrollView();

    Handle<> closeNode_;
    /// The UI node until it moves into the scroll view.
    Owned<Node> waitingPage_;
};

} // namespace veltrow
