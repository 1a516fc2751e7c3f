/*
 * Chooses where a photo goes and puts up a card that tells the user. The folder comes from the
 * desktop's settings or else from the home folder, and the file name from the local time.
 * newPath() remembers the path it hands out, and announce() shows that path, so it has to come
 * second.
 */
#include "hosts/desktop/PhotoAlbum.h"

#include "engine/Log.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/widget/Label.h"
#include "framework/ReaderManager.h"
#include "hosts/desktop/HostPage.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace veltrow {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoticeName = "host_notice";
constexpr float kNoticeSeconds = 4;
constexpr float kFadeSeconds = 0.3f;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The desktop's own setting, a line such as XDG_PICTURES_DIR="$HOME/Pictures". Empty if there is none.
std::string configuredFolder(const std::string& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    // The settings file is looked for in XDG_CONFIG_HOME, or in ~/.config when that is unset or
    // empty.
    const std::string config = environment("XDG_CONFIG_HOME");
    std::ifstream settings((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (line.starts_with(kKey)) {
            // In XDG_PICTURES_DIR="$HOME/Pictures" the key takes 18 characters and the closing
            // quote is at 32, so 14 are kept. If the closing quote is missing, rfind gives 17, and
            // 17 - 18 wraps to the largest size, which takes the rest of the line.
            const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
            return folder.starts_with(kHome) ? home + folder.substr(kHome.size()) : folder;
        }
    }
    return {};
}

fs::path picturesFolder() {
    const std::string home = environment("HOME");
    const std::string configured = configuredFolder(home);
    // The desktop's setting wins. The result is empty only if there is neither a setting nor a
    // HOME.
    return configured.empty() && !home.empty() ? home + "/Pictures" : configured;
}

std::string nameForNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> name{};
    // strftime returns the length without the final zero, here 23 for a four-digit year, and the
    // string is built from exactly that many characters.
    return {name.data(), std::strftime(name.data(), name.size(), "Veltrow-%Y%m%d-%H%M%S", &local)};
}

/// A card that takes no touch and goes by itself.
void showNotice(std::string_view layout, const std::string& path) {
    Node& scene = stage().scene();
    // A notice still on show gives way, so that two never overlap.
    scene.removeChild(kNoticeName);
    Node& notice = scene.addChild(ReaderManager::getNodeFromStudio(layout, ALIGNTYPE::Centre, SCALETYPE::Fit),
                                  HostPage::kZ);
    notice.setName(kNoticeName);
    notice.child<Label>("path").setText(path);
    notice.run(sequence(delay(kNoticeSeconds), fadeTo(kFadeSeconds, 0), removeSelf()));
}

} // namespace

std::string PhotoAlbum::newPath() {
    const fs::path folder = picturesFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    // The error is tested and not the result, since create_directories also returns false when the
    // folder is already there.
    if (error) {
        logProblem("there is no folder for photos at \"" + folder.string() + "\": " + error.message());
        showNotice("host/photo_failed.csb", folder.string());
        return {};
    }
    const std::string stem = (folder / nameForNow()).string();
    lastPath_ = stem + ".png";
    // A second photo within the same second gets "-2" before the extension, a third "-3".
    for (int copy = 2; fs::exists(lastPath_, error); ++copy) {
        lastPath_ = stem + "-" + std::to_string(copy) + ".png";
    }
    return lastPath_;
}

void PhotoAlbum::announce() const {
    logInfo("photo saved as " + lastPath_);
    showNotice("host/photo_saved.csb", lastPath_);
}

} // namespace veltrow
