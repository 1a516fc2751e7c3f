#pragma once

#include "harness/play/Autoplayer.h"
#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// The autoplayer's hands in one mini-game or close-up.
class Dentist {
public:
    /// Where to bring the working point next; nothing lets go of the tool.
    using Aim = std::function<std::optional<Vec2>()>;

    Dentist(Autoplayer& player, ZhiLiaoCaoZuoView& view) : player_(player), view_(view) {}

    /// One gesture: the step's `StepLesson` if it has one, otherwise `followHints`.
    void takeTurn();

    Autoplayer& player() const { return player_; }
    Finger& finger() const { return player_.finger(); }
    ZhiLiaoCaoZuoView& view() const { return *view_; }
    bool isCareless() const { return player_.habits.isCareless; }
    /// True once for each step of each view, if the player is careless.
    bool blunders(const std::string& how);

    /// Drags the tool under a guide hand to the rings, or to where `aim` says; without a guide hand it taps
    /// under the pointing hand. A careless player first grabs a wrong tool and drops the right one.
    void followHints(const Aim& aim = {});
    /// The tool that a guide hand points at; a bought premium one before the ordinary one.
    Node* hintedTool() const;
    void use(const Node& tool, const Aim& aim);

    static Aim atRings();
    static Aim at(Node& target);
    /// The same, until `hasGaugeHadEnough`.
    Aim untilGaugeHasHadEnough(Aim aim) const;

    /// In the good zone for a careful player, and past it for a careless one.
    bool hasGaugeHadEnough() const;

    // The shared moves.

    void fillWater();
    /// Switches the placed lamp or scaler on, and off when the gauge has had enough.
    void runPoweredTool(const char* stem);
    void drill();
    void pullDown(const char* stem);
    /// Until the step ends, or the gauge has had enough if the rocking drives one.
    void rock();
    void tweeze(const NodeList& pieces);

    /// The variant of a tool that lies in the view's layout.
    Node& placed(const char* stem) const;
    /// Holds a placed tool and moves the finger to where `next` says until it says nothing or the step ends.
    void hold(Vec2 where, const Aim& next);
    /// A point next to `point` that differs from where the finger is: only a move counts.
    Vec2 wiggled(Vec2 point) const;

private:
    bool makeMistake(const Node& tool);
    void look(const std::string& what, std::optional<Vec2> point = {});

    Autoplayer& player_;
    Handle<ZhiLiaoCaoZuoView> view_;
};

/// Teaches the autoplayer the steps in which following the hints is not enough. Define one at namespace
/// scope.
struct StepLesson {
    StepLesson(std::initializer_list<GAME_STEP> steps, void (*play)(Dentist&));
};

} // namespace veltrow
