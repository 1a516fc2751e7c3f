#pragma once

#include "harness/HeadlessGame.h"

#include <set>

namespace veltrow {

/// How the autoplayer plays.
struct Habits {
    /// Overruns every gauge, drops tools off target and grabs wrong ones.
    bool isCareless = false;
    /// Buys and unlocks whatever it can.
    bool collects = false;
};

/// Finishes any screen by touch alone. It may read the scene and never changes it.
/// What to do with each view is a `Lesson`; the view drawn on top gets the turn.
class Autoplayer {
public:
    /// No visit takes this long, in the game's time.
    static constexpr double kPatienceSeconds = 900;

    explicit Autoplayer(HeadlessGame& game, Habits how = {}) : habits(how), game_(game) {}

    /// The condition is looked at between turns. False if it does not come true in time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double limit = kPatienceSeconds);
    /// A visit ends when the show screen is left for the waiting room.
    [[nodiscard]] bool playVisits(int count);
    /// One gesture, or one frame of waiting.
    void takeTurn();
    /// The screen, view and step that have the turn, for saying where it is stuck.
    std::string whereabouts() const;

    HeadlessGame& game() const { return game_; }
    Finger& finger() const { return game_.finger(); }

    /// Taps the node if a finger could hit it now.
    bool tapIfThere(const Node* node) const;
    /// True the first time it is asked about this deed on this view, for mistakes that are made once.
    bool firstTime(Node& view, const std::string& deed);

    /// Saves a numbered screenshot, with the point marked, if VELTROW_SHOTS names a folder.
    void look(const std::string& label, std::optional<Vec2> point = {});

    Habits habits;

private:
    HeadlessGame& game_;
    std::vector<std::pair<Handle<>, std::string>> deeds_;
    std::set<std::string> looks_;
};

/// Teaches the autoplayer a view. Define one at namespace scope:
///
///     const Lesson kHome(+[](Autoplayer& player, HomeView& view) { ... });
///
/// A lesson makes at most one gesture, chosen from what the scene shows, so that it can take over anywhere.
class Lesson {
public:
    template <class View>
    explicit Lesson(void (*play)(Autoplayer&, View&))
        : Lesson([](const Node& node) { return dynamic_cast<const View*>(&node) != nullptr; },
                 [play](Autoplayer& player, Node& node) { play(player, static_cast<View&>(node)); }) {}

private:
    Lesson(std::function<bool(const Node&)> fits, std::function<void(Autoplayer&, Node&)> play);
};

} // namespace veltrow
