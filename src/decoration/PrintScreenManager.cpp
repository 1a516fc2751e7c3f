/*
 * Carries a snapshot from the screen to the host in three steps: draw it to a texture, write the
 * image in the background, then tell the host what to do with it. saved_ ties the steps together,
 * so pressing again notifies the host again without writing the same snapshot twice. A new
 * snapshot or a failed write resets it.
 */
#include "decoration/PrintScreenManager.h"

#include "app/MainLayer.h"
#include "bridge/Host.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/BackgroundSave.h"
#include "engine/render/Texture.h"
#include "framework/Design.h"

#include <cmath>

namespace veltrow {
namespace {

constexpr float kHandOverDelay = 0.3f;

} // namespace

PrintScreenManager& PrintScreenManager::getInstance() {
    static PrintScreenManager instance;
    return instance;
}

std::shared_ptr<Texture> PrintScreenManager::printScreen() {
    saved_ = false;
    // Whole pixels: a width of 1136.5 becomes 1136.
    const Size pixels{std::trunc(windowSize().width), std::trunc(windowSize().height)};
    // Never reused: a panel that is still sliding out goes on showing its own.
    renderTexture_ = engine().drawToTexture(MainLayer::getInstance(), pixels);
    return renderTexture_;
}

void PrintScreenManager::beginSavePrintScreen() {
    saved_ = saved_ || startWriting();
    if (saved_) {
        // On the scene, to outlive the panel.
        stage().scene().after(kHandOverDelay, [this, file = file_] { handOver(file); });
    }
}

bool PrintScreenManager::startWriting() {
    const std::optional<std::string> path = callHost({"getSDPictures", HostCall::kReturnsText});
    if (!path) {
        // A host that hands out no paths at all is told all the same.
        file_ = {};
        return true;
    }
    // Nothing is marked as saved, so the host is not told and the next press tries again.
    if (path->empty() || !renderTexture_) {
        return false;
    }
    file_ = {*path, saveInBackground(renderTexture_->image(), *path)};
    return true;
}

void PrintScreenManager::handOver(const File& file) {
    // An invalid future means there was no path and nothing to wait for. Otherwise get blocks
    // until the write ends; the future is shared because each press brings its own call for the
    // same file.
    if (!file.isWritten.valid() || file.isWritten.get()) {
        savePrintScreening();
        return;
    }
    logProblem("cannot write the photo " + file.path);
    // A failure of an older file must not reset the state of a newer snapshot.
    if (file.path == file_.path) {
        saved_ = false;
    }
}

void PrintScreenManager::savePrintScreening() const {
    if (mode_ != Mode::None) {
        callHost({mode_ == Mode::Keep ? "savePrintScreen" : "sendEmailPrintScreen"});
    }
}

void PrintScreenManager::savePrintScreen() {
    setMode(Mode::Keep);
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    setMode(Mode::Email);
    beginSavePrintScreen();
}

} // namespace veltrow
