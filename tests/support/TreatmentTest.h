#pragma once

#include "harness/play/Dentist.h"
#include "support/GameTest.h"

namespace veltrow {

/// The fixture for the treatment screen and its mini-games: a player past the consent and the tutorial.
class TreatmentTest : public GameTest {
protected:
    TreatmentTest();

    /// Before the start: the premium variant of this tool is already bought.
    void own(const std::string& tool);
    /// Opens the treatment screen and waits for the curtain.
    void treat(int patient, const std::vector<int>& illnesses);

    /// Careful, until its habits are changed.
    Autoplayer& player();
    Dentist dentist() { return {player(), view()}; }
    /// Plays until the innermost view is at that step and can be touched. Throws if it never is.
    void playTo(GAME_STEP step);
    /// Plays until every illness has its tick, and returns the steps that it saw on the way.
    std::set<GAME_STEP> playToTheEnd();

    /// The open close-up, or else the mini-game. Throws if there is neither.
    ZhiLiaoCaoZuoView& view();
    ZhiLiaoCaoZuoToolView& tray() { return view().tray(); }
    Node& mouth();
    float gaugeValue() { return view().ui().child("jindu/tiao").x(); }
    float barPercent() { return factsOf(view().ui().child("jindutiao/bar")).percent.value(); }

    /// Picks a tool up and lets it settle in the hand.
    void pickUp(const Node& tool);
    /// Makes exactly that many moves with the tool's working point on the middle of the target.
    void rub(const Node& target, int moves);
    /// How often the end of this illness's game has been reported, as the save counts it.
    int timesCured(int illness);
    /// Whether a hand or an arrow shows the way.
    bool hasHint();

private:
    ZhiLiaoCaoZuoView* findView();

    std::optional<Autoplayer> player_;
};

} // namespace veltrow
