#pragma once

#include "treatment/common/Targets.h"
#include "treatment/common/ToolUse.h"

namespace veltrow {

/// The tweezers, which carry pieces to a dish one by one. The game goes on at a release with none left.
class Tweezers : public ToolUse {
public:
    struct Plan {
        float scale;
        /// A piece is at opacity 0 while it is held, and hidden once it is on the dish.
        Targets pieces;
        std::string_view pickSound;
        /// The pieces land here and there, not in the middle of the dish.
        bool scatters = false;
        bool isDishHeard = false;
        /// The dish leaves by a screen's width, and not for the place it came from.
        bool dishLeavesByWidth = false;
        GAME_STEP next;
    };

    explicit Tweezers(Plan plan);

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    Node& dish() const;
    void pick(Node& piece);
    void dropOnDish();
    void sendDishAway() const;

    Plan plan_;
    Handle<Sprite> held_;
};

} // namespace veltrow
