#pragma once

#include <string>
#include <vector>

namespace veltrow {

/// The achievements' ids.
struct ChengJiuId {
    static constexpr int kFirstTreatment = 1;
    static constexpr int kTwoPatients = 14;
    static constexpr int kAllPatients = 15;
    static constexpr int kVisits = 16;
    static constexpr int kAllMedals = 17;
    static constexpr int kCount = 17;

    static constexpr int forIllness(int illness) { return illness + 1; }
};

/// One achievement.
struct CHENGJIU_TYPE {
    int id = 0;
    /// The text id of its description.
    std::string name;
    int num = 0;
    int need = 0;

    bool isComplete() const { return num >= need; }
    /// From 0 to 1.
    float progress() const { return static_cast<float>(num) / static_cast<float>(need); }
};

/// The achievements (medals) and the progress towards each.
class ChengJiuManager {
public:
    static ChengJiuManager& getInstance();

    void initChengJiu();
    CHENGJIU_TYPE getChengJiu(int id) const;
    /// Advances an achievement. The caller saves afterwards.
    void changeChengJiu(int id, int amount);
    void clearChengJiuNew() { chengJiuNew.clear(); }

    std::vector<CHENGJIU_TYPE> chengJiuList;
    /// Completed and not yet presented, oldest first. Not saved.
    std::vector<int> chengJiuNew;

private:
    ChengJiuManager() { initChengJiu(); }
};

} // namespace veltrow
