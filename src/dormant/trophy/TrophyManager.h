#pragma once

#include <vector>

namespace veltrow {

/// One trophy. Its id is the tag of its nodes in the layouts.
struct TROPHY_TYPE {
    int id = 0;
    /// Its place on the shelf; (0, 0) until it has been placed.
    int x = 0;
    int y = 0;
    /// The player has earned it.
    bool open = false;
};

/// The nine trophies: which are earned, and where each stands. Every change is saved.
class TrophyManager {
public:
    static TrophyManager& getInstance();

    /// One that is neither earned nor placed for an unknown id.
    TROPHY_TYPE getTrophy(int id) const;
    void openTrophy(int id);
    void changeTrophyPosition(int id, int x, int y);

    /// The trophy earned last and not yet presented; 0 for none.
    int getNewOpenTrophy() const { return newOpenTrophy_; }
    void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }
    /// Presents that trophy. False if there is none.
    bool getIsNewOpenTrophy();

    std::vector<TROPHY_TYPE> trophyList;

private:
    TrophyManager();

    int newOpenTrophy_ = 0;
};

} // namespace veltrow
