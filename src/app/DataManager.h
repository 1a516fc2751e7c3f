#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrow {

class Texture;

/// What the game remembers for one run only.
class DataManager {
public:
    static DataManager& getInstance();

    /// The pieces between the separators, without the empty ones.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view separator);

    /// The home screen has been shown.
    bool getFirstHome() const { return firstHome_; }
    void setFirstHome(bool value) { firstHome_ = value; }
    bool getIsCommon() const { return isCommon_; }
    void setIsCommon(bool value) { isCommon_ = value; }
    int getSUIView_index() const { return suiViewIndex_; }
    void setSUIView_index(int value) { suiViewIndex_ = value; }

    // What the patient wears, 0 for nothing: glasses, hat, tooth colour, pattern, ornament and backdrop.

    int getZhuangBanYanJing() const { return yanJing_; }
    void setZhuangBanYanJing(int item) { yanJing_ = item; }
    int getZhuangBanMaoZi() const { return maoZi_; }
    void setZhuangBanMaoZi(int item) { maoZi_ = item; }
    int getZhuangBanYanSe() const { return yanSe_; }
    void setZhuangBanYanSe(int item) { yanSe_ = item; }
    int getZhuangBanHuaWen() const { return huaWen_; }
    void setZhuangBanHuaWen(int item) { huaWen_ = item; }
    int getZhuangBanXiaoShiPin() const { return xiaoShiPin_; }
    void setZhuangBanXiaoShiPin(int item) { xiaoShiPin_ = item; }
    int getZhuangBanBg() const { return bg_; }
    void setZhuangBanBg(int item) { bg_ = item; }

    /// A snapshot of the patient's face.
    const std::shared_ptr<Texture>& getSaveFace() const { return saveFace_; }
    void setSaveFace(std::shared_ptr<Texture> face) { saveFace_ = std::move(face); }

    /// The hint for the first, or the second, decoration tray has been shown. LocalManager saves these two.
    bool getIsZhuangShi1() const { return isZhuangShi1_; }
    void setIsZhuangShi1(bool value) { isZhuangShi1_ = value; }
    bool getIsZhuangShi2() const { return isZhuangShi2_; }
    void setIsZhuangShi2(bool value) { isZhuangShi2_ = value; }

    /// The video reward for too few coins has been taken on this screen.
    bool getIsKanShiPin() const { return isKanShiPin_; }
    void setIsKanShiPin(bool value) { isKanShiPin_ = value; }
    bool getIsFirstDiTu() const { return isFirstDiTu_; }
    void setIsFirstDiTu(bool value) { isFirstDiTu_ = value; }
    bool getIsReview() const { return isReview_; }
    void setIsReview(bool value) { isReview_ = value; }

    /// The package names of the apps on the device.
    std::vector<std::string> getAppList() const { return appList_; }
    void setAppList(std::vector<std::string> packages) { appList_ = std::move(packages); }

    /// A rewarded video has been closed by hand.
    bool getIsShouDongGuanBi() const { return isShouDongGuanBi_; }
    void setIsShouDongGuanBi(bool value) { isShouDongGuanBi_ = value; }
    /// All the promotion lists have been answered.
    bool getISAPPQUEST() const { return isAppQuest_; }
    void setISAPPQUEST(bool value) { isAppQuest_ = value; }
    /// The second provider has an interstitial ready.
    bool getIsATInterstitialSuccess() const { return isATInterstitialSuccess_; }
    void setIsATInterstitialSuccess(bool value) { isATInterstitialSuccess_ = value; }

private:
    std::shared_ptr<Texture> saveFace_;
    std::vector<std::string> appList_;
    int suiViewIndex_ = 0;
    int yanJing_ = 0;
    int maoZi_ = 0;
    int yanSe_ = 0;
    int huaWen_ = 0;
    int xiaoShiPin_ = 0;
    int bg_ = 0;
    bool firstHome_ = false;
    bool isCommon_ = false;
    bool isZhuangShi1_ = false;
    bool isZhuangShi2_ = false;
    bool isKanShiPin_ = false;
    bool isFirstDiTu_ = false;
    bool isReview_ = false;
    bool isShouDongGuanBi_ = false;
    bool isAppQuest_ = false;
    bool isATInterstitialSuccess_ = false;
};

} // namespace veltrow
