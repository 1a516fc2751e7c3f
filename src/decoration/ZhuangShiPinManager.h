#pragma once

#include <string>
#include <vector>

namespace veltrow {

/// One decoration item.
struct HUAZHUANGPIN_TYPE {
    /// Its number within the category, from 1.
    int num = 0;
    /// Its category.
    std::string iconName;
    bool open = false;
    /// In coins; 0 for an item that a video unlocks.
    int price = 0;
};

/// The catalogue of decoration items.
class ZhuangShiPinManager {
public:
    static constexpr const char* kToothColours = "icon_zhuangshi_yanse";
    static constexpr const char* kToothPatterns = "icon_zhuangshi_huawen";
    static constexpr const char* kToothOrnaments = "icon_zhuangshi_shipin";
    static constexpr const char* kHats = "icon_zhuangshi_maozi";
    static constexpr const char* kGlasses = "icon_zhuangshi_yanjing";
    static constexpr const char* kBackgrounds = "icon_zhuangshi_changjing";

    static ZhuangShiPinManager& getInstance();

    void initZhuangShiPin();
    /// An item that the catalogue lacks is open and free.
    HUAZHUANGPIN_TYPE getZhuangShiPin(const std::string& iconName, int num) const;
    /// Unlocks an item and saves.
    void chengeZhuangShiPin(const std::string& iconName, int num);

    std::vector<HUAZHUANGPIN_TYPE> zhuangShiPinList;

private:
    ZhuangShiPinManager() { initZhuangShiPin(); }
};

} // namespace veltrow
