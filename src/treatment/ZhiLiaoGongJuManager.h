#pragma once

#include <string>
#include <vector>

namespace veltrow {

class Node;

/// One premium tool, known by the name and tag of its node in a tray.
struct ZHILIAOGONGJU_TYPE {
    std::string name;
    int tag = 0;
    bool unlocked = false;
};

/// The catalogue of the premium tools, each bought once with coins.
class ZhiLiaoGongJuManager {
public:
    static constexpr int kOrdinaryTag = 1;
    static constexpr int kPremiumTag = 2;

    static ZhiLiaoGongJuManager& getInstance();

    void initGongJu();
    /// False for every tool that the catalogue lacks.
    bool getIsGongJuLock(const Node& tool) const;
    /// Unlocks a tool and saves.
    void changeGongJu(const std::string& name, int tag);

    std::vector<ZHILIAOGONGJU_TYPE> gongJuList;

private:
    ZhiLiaoGongJuManager() { initGongJu(); }
};

} // namespace veltrow
