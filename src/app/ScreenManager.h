#pragma once

#include "framework/Design.h"

namespace veltrow {

class Node;

enum class CURRENTSCENE : int {
    None = 0,
    Logo = 1,
    Home = 2,
    XuanZe = 3,    ///< Patient choice
    ZhenDuan = 4,  ///< Diagnosis
    ZhiLiao = 5,   ///< Treatment
    ZhuangShi = 6, ///< Decoration
    ZhanShi = 7,   ///< Show
};

/// Changes between the screens, and knows how a design size relates to the window.
class ScreenManager {
public:
    static ScreenManager& getInstance();

    /// With the curtain the old screen goes after 0.6 s, the new one comes at 1.5 s and can be touched at 3.2
    /// s.
    void changeScene(CURRENTSCENE scene, bool withLoading = true);
    /// Names the new screen from the moment the change begins.
    CURRENTSCENE getCurrentScene() const { return currentScene_; }

    /// The factor that covers the window, and the one that fits inside it.
    float getScreenBigScale(Size design = kDesignSize) const;
    float getScreenSmallScale(Size design = kDesignSize) const;
    /// The factors that stretch one side to the window's.
    float getScreenFullScaleX(float designWidth = kDesignSize.width) const;
    float getScreenFullScaleY(float designHeight = kDesignSize.height) const;

    /// The node's scale times that of all its ancestors.
    float getScreenNodeScaleX(const Node& node) const;
    float getScreenNodeScaleY(const Node& node) const;
    /// Whether all the node's ancestors are visible, whatever the node itself is.
    bool getScreenNodeVisible(const Node& node) const;

private:
    void changeBehindCurtain();
    /// Builds the current scene's screen.
    void loadingCallBack();

    CURRENTSCENE currentScene_ = CURRENTSCENE::None;
};

} // namespace veltrow
