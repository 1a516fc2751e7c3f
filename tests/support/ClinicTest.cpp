/*
 * Brings a test to a clinic screen and waits until it can be played. The other openers go through
 * open(), and awaitPatient() and showing() throw, so that a test stops at a missing patient or
 * picture instead of failing later.
 */
#include "support/ClinicTest.h"

#include "app/EffectLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"

namespace veltrow {

void ClinicTest::unlock(std::initializer_list<int> patients) {
    for (const int patient : patients) {
        options.saved["bingren" + std::to_string(patient) + "_open"] = true;
    }
}

void ClinicTest::open(CURRENTSCENE scene) {
    // The logo would change to the home screen behind our back.
    if (!game().waitUntil([this] { return !isAt(CURRENTSCENE::None) && !isAt(CURRENTSCENE::Logo); })) {
        throw std::runtime_error("the logo never ends");
    }
    ScreenManager::getInstance().changeScene(scene, false);
    game().step();
}

void ClinicTest::openWaitingRoom() {
    open(CURRENTSCENE::XuanZe);
    awaitPatient();
}

void ClinicTest::awaitPatient() {
    const bool hasArrived = game().waitUntil([this] {
        const Node* patient = game().find("ren_animate");
        // Full opacity alone is not enough: touches may still be switched off in the EffectLayer,
        // and a tap would then be lost.
        return patient && patient->opacity() == Node::kOpaque && !EffectLayer::getInstance().getIsTouchOff();
    });
    if (!hasArrived) {
        throw std::runtime_error("no patient comes");
    }
}

void ClinicTest::seat(int patient, const std::vector<int>& illnesses) {
    game();
    // Patient and illnesses are chosen before open(), so that the diagnosis screen finds them when
    // it is built.
    BingRenManager::getInstance().setXuanZeBingRen(patient);
    JiBingManager::getInstance().xuanZeJiBing = illnesses;
    open(CURRENTSCENE::ZhenDuan);
}

void ClinicTest::tap(Finger::Spot spot) {
    finger().tap(spot);
    game().wait(kPopupSeconds);
}

Node& ClinicTest::showing(const std::string& picture) {
    const auto found = descendants(
        game().scene(), [&](const Node& node) { return node.isShown() && factsOf(node).picture == picture; });
    if (found.empty()) {
        throw std::runtime_error("nothing shows " + picture);
    }
    // With several matches the last one found counts.
    return *found.back();
}

} // namespace veltrow
