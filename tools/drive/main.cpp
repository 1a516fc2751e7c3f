/*
 * Runs the game without a window as a command-line tool that is driven over standard input and
 * output. The options are parsed into one structure, from which the game is then built. After that
 * each input line is carried out as a command and answered with one line, until input ends.
 */
#include "drive/Arguments.h"
#include "drive/Commands.h"
#include "harness/HeadlessGame.h"
#include "hosts/desktop/CommandLine.h"

#include <iostream>

namespace veltrow {
namespace {

// Only the exact words "true" and "false" become booleans; other text is read as an integer, so
// "1" is stored as the number 1. Anything left after the integer is refused.
StoredValue parseValue(const std::string& text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    Arguments words(text);
    const int number = words.integer();
    if (!words.empty()) {
        throw std::invalid_argument("more than one value");
    }
    return number;
}

// The callback keeps a reference to the saved values and runs during parsing, so they must still
// exist then.
void addSetOption(CLI::App& app, StoredValues& saved) {
    const auto parse = [&saved](const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            const std::size_t equals = setting.find('=');
            // Without this check a setting with no '=' would go wrong: npos + 1 wraps to 0, so "7"
            // would be stored as key "7" with value 7.
            const bool hasKey = equals != 0 && equals != std::string::npos;
            try {
                // The right side is evaluated first, so a value that fails to parse adds no key.
                // The split is at the first '='.
                saved[setting.substr(0, equals)] = parseValue(hasKey ? setting.substr(equals + 1) : "");
            } catch (const std::invalid_argument&) {
                throw CLI::ValidationError("--set", setting + " is not KEY=true, KEY=false or KEY=INTEGER");
            }
        }
    };
    app.add_option_function<std::vector<std::string>>("--set", parse, "Written to the save before the start")
        ->type_name("KEY=VALUE");
}

} // namespace
} // namespace veltrow

int main(int argc, char** argv) {
    using namespace veltrow;
    HeadlessOptions options;
    CLI::App app("Veltrow on a pipe: one command a line, one line of JSON back. See docs/driver.md.",
                 "veltrow-drive");
    app.add_option("--save", options.save, "The save (default: a fresh temporary one)")->type_name("FILE");
    addSetOption(app, options.saved);
    app.add_option("--seed", options.seed, "The seed of the game's random numbers")->type_name("N");
    addSizeOption(app, options.size);
    app.add_option("--server", options.server, "The promotion server (default: no requests)")
        ->type_name("URL");
    app.add_flag("--silent-host", options.silentHost, "The host answers nothing");
    bool hasBanner = false;
    app.add_flag("--banner", hasBanner, "The host has a banner");
    // A status means the run ends here, before any game is created.
    if (const auto status = parseCommandLine(app, argc, argv)) {
        return *status;
    }

    HeadlessGame game(options);
    if (hasBanner) {
        game.loadBanner();
    }
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes every reply; a caller on a pipe that waits for the answer before
        // sending its next command would otherwise hang.
        std::cout << runCommand(game, line) << std::endl;
    }
}
