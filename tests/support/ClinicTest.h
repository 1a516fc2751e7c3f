#pragma once

#include "app/ScreenManager.h"
#include "harness/play/Autoplayer.h"
#include "support/GameTest.h"

namespace veltrow {

/// The fixture for the screens before the treatment: a player past the consent and the tutorial.
class ClinicTest : public GameTest {
protected:
    static constexpr double kPopupSeconds = 0.6;

    ClinicTest() { options.saved = {{"yinsi_agree", true}, {"xinshou", 9}}; }

    /// Before the start: the save has these patients unlocked, though not their illnesses.
    void unlock(std::initializer_list<int> patients);
    /// Builds the screen at once, without the curtain.
    void open(CURRENTSCENE scene);
    /// Opens the waiting room and waits for its patient.
    void openWaitingRoom();
    /// Until the patient has arrived and can be tapped. Throws if none does.
    void awaitPatient();
    /// Opens the diagnosis of that visit.
    void seat(int patient, const std::vector<int>& illnesses);

    /// Taps, and lets the popup that it may open or close settle.
    void tap(Finger::Spot spot);
    void tap(std::string_view path) { tap(game().node(path)); }
    /// The shown node with that picture. Throws if there is none.
    Node& showing(const std::string& picture);

    template <class View>
    bool isUp() {
        return game().find<View>() != nullptr;
    }
    bool isAt(CURRENTSCENE scene) { return ScreenManager::getInstance().getCurrentScene() == scene; }
};

} // namespace veltrow
