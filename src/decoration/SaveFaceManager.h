#pragma once

namespace veltrow {

class BaseView;

/// Puts the player's picks on the patient. With `effect`, a change comes with a burst and its sound.
class SaveFaceManager {
public:
    static SaveFaceManager& getInstance();

    // On the figure's layout: hat and glasses.

    void addZhuangBanMaoZi(BaseView& view, bool effect);
    void addZhuangBanYanJing(BaseView& view, bool effect);

    // On the teeth's layout: colour, pattern and ornament.

    void addZhuangBanYanSe(BaseView& view, bool effect);
    void addZhuangBanHuaWen(BaseView& view, bool effect);
    void addZhuangBanXiaoShiPin(BaseView& view, bool effect);

    /// Keeps a picture of the layout's "nv/face".
    void onSaveFace(BaseView& view);
    /// Replaces what the layout's "nv/face" holds with the kept picture, if there is one.
    void addSaveFace(BaseView& view);
};

} // namespace veltrow
