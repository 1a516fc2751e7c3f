#pragma once

#include <string>
#include <vector>

namespace veltrow {

/// The ids of the treatable illnesses, which also select their mini-games.
struct JiBingId {
    static constexpr int kYellowTeeth = 1;
    static constexpr int kPlaque = 2;
    static constexpr int kStuckFood = 3;
    static constexpr int kCaries = 4;
    static constexpr int kBrokenTooth = 5;
    static constexpr int kMissingTooth = 6;
    static constexpr int kPeriodontitis = 7;
    static constexpr int kMisalignedTeeth = 8;
    static constexpr int kBadBreath = 9;
    static constexpr int kAbscess = 10;
    static constexpr int kCalculus = 11;
    static constexpr int kParasites = 12;
    static constexpr int kCount = 12;
};

/// One illness.
struct JIBING_TYPE {
    int id = 0;
    /// The text id of its name.
    std::string name;
    bool open = false;
    /// The scan has found it at least once.
    bool seen = false;
};

/// The catalogue of illnesses, and those of the current visit.
class JiBingManager {
public:
    static JiBingManager& getInstance();

    void initJiBing();
    /// A locked, nameless record for an unknown id.
    JIBING_TYPE getJiBing(int id) const;
    /// The illness at that place of the current visit, from 1; 0 beyond the last.
    int illnessAt(int place) const;
    /// Unlocks an illness and saves.
    void changeJiBingOpen(int id);
    /// Marks an illness as seen and saves.
    void changeJiBingNew(int id);

    /// Seventeen records; nothing unlocks those beyond the treatable twelve.
    std::vector<JIBING_TYPE> jiBingList;
    /// Unlocked and not yet seen in the album.
    std::vector<int> jiBingTuJianNew;
    /// Unlocked and not yet drawn.
    std::vector<int> jiBingXuanZeNew;
    /// The one to three illnesses of the current visit.
    std::vector<int> xuanZeJiBing;

private:
    JiBingManager() { initJiBing(); }
};

} // namespace veltrow
