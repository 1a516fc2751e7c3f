/*
 * Carries out one text command on a running game and returns the reply as a string. runCommand()
 * has chooseCommand() take the name off the line, find it in the table and check the number of
 * words; the function in the table then reads its arguments, acts on the game and may add to the
 * reply. Anything that does not fit is thrown, and runCommand() turns the exception into a
 * refusal.
 */
#include "drive/Commands.h"

#include "app/ScreenManager.h"
#include "drive/Arguments.h"
#include "drive/Reply.h"
#include "drive/Reports.h"
#include "harness/HeadlessGame.h"
#include "harness/Visit.h"
#include "harness/play/Autoplayer.h"

#include <algorithm>
#include <stdexcept>

namespace veltrow {

namespace {

constexpr double kLongestWaitSeconds = 24 * 60 * 60;
// Stands for "as many as you like" in mostWords, although a longer line would be refused.
constexpr int kAny = 1000;

/// What a command works with. It refuses by throwing.
struct Call {
    // References that are valid only while runCommand() runs; a command must not keep them.
    HeadlessGame& game;
    Arguments& arguments;
    Reply& reply;
};

// The word counts leave out the command's name. The usage is also the text of the refusal when the
// count is wrong.
struct Command {
    std::string_view name;
    std::string_view usage;
    int fewestWords;
    int mostWords;
    void (*run)(Call);
};

void wait(Call call) {
    const double seconds = call.arguments.number();
    // NaN and infinity need no test here, since number() has already refused them.
    if (seconds < 0 || seconds > kLongestWaitSeconds) {
        throw std::invalid_argument("a wait lasts from 0 seconds to a day");
    }
    call.game.wait(seconds);
}

void host(Call call) {
    const std::string name = call.arguments.word();
    // The name must be taken first. What remains goes to the game as one text with its inner
    // blanks, and is empty if nothing follows.
    call.game.tell(name, call.arguments.rest());
}

void scene(Call call) {
    const auto wanted = static_cast<CURRENTSCENE>(call.arguments.integer());
    if (wanted < CURRENTSCENE::Logo || wanted > CURRENTSCENE::ZhanShi) {
        throw std::invalid_argument("the scenes are numbered from 1 to 7");
    }
    // The scenes after this one need a patient, so one is seated before the change.
    if (wanted > CURRENTSCENE::XuanZe) {
        seatSomePatient();
    }
    ScreenManager::getInstance().changeScene(wanted);
}

void treat(Call call) {
    const int patient = call.arguments.integer();
    std::vector<int> illnesses;
    // The table allows two to four words, so there are one to three illnesses: "treat 3 5 9" gives
    // patient 3 the illnesses 5 and 9.
    while (!call.arguments.empty()) {
        illnesses.push_back(call.arguments.integer());
    }
    beginTreatment(patient, illnesses);
}

void autoplay(Call call) {
    const int visits = call.arguments.integer();
    const std::string manner = call.arguments.empty() ? "careful" : call.arguments.word();
    // Zero visits are allowed and play nothing. The manner is compared exactly, so "Careless" is
    // refused.
    if (visits < 0 || (manner != "careful" && manner != "careless")) {
        throw std::invalid_argument("autoplay takes VISITS [careful|careless]");
    }
    Autoplayer player(call.game, {.isCareless = manner == "careless"});
    if (!player.playVisits(visits)) {
        // The visits played before the player got stuck are not undone.
        throw std::runtime_error("stuck in " + player.whereabouts());
    }
}

const Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, wait},
    {"down", "X Y", 2, 2, [](Call call) { call.game.finger().down(call.arguments.point()); }},
    {"move", "X Y", 2, 2, [](Call call) { call.game.finger().move(call.arguments.point()); }},
    {"up", "X Y", 2, 2, [](Call call) { call.game.finger().up(call.arguments.point()); }},
    {"cancel", "", 0, 0, [](Call call) { call.game.finger().cancel(); }},
    {"back", "", 0, 0, [](Call call) { call.game.back(); }},
    {"background", "", 0, 0, [](Call call) { call.game.background(); }},
    {"foreground", "", 0, 0, [](Call call) { call.game.foreground(); }},
    {"tree", "", 0, 0, [](Call call) { reportTree(call.game, call.reply); }},
    {"events", "", 0, 0, [](Call call) { reportEvents(call.game, call.reply); }},
    {"host", "Class.method [TEXT]", 1, kAny, host},
    {"get", "KEY", 1, 1, [](Call call) { reportSaved(call.arguments.word(), call.reply); }},
    {"scene", "N", 1, 1, scene},
    {"treat", "PATIENT ILLNESS...", 2, 4, treat},
    {"autoplay", "VISITS [careful|careless]", 1, 2, autoplay},
    {"shot", "FILE", 1, kAny, [](Call call) { call.game.shot(call.arguments.rest()); }},
    {"stats", "", 0, 0, [](Call call) { reportStats(call.game, call.reply); }},
};

// Takes its argument by value: counting uses up this copy, and the caller's words are still there
// for the command to read.
int countWords(Arguments arguments) {
    int count = 0;
    for (; !arguments.empty(); arguments.word()) {
        ++count;
    }
    return count;
}

/// Takes the command's name off the line and checks the number of words after it.
const Command& chooseCommand(Arguments& arguments) {
    // An empty line gets the name "", which is not in the table and so is refused as unknown.
    const std::string name = arguments.empty() ? "" : arguments.word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) {
        throw std::invalid_argument("unknown command \"" + name + "\"");
    }
    const int words = countWords(arguments);
    // Checked before the command runs, so "down 5" is refused with "down takes X Y" and the finger
    // has not moved.
    if (words < command->fewestWords || words > command->mostWords) {
        throw std::invalid_argument(name + " takes " +
                                    std::string(command->usage.empty() ? "no arguments" : command->usage));
    }
    return *command;
}

} // namespace

std::string runCommand(HeadlessGame& game, std::string_view line) {
    try {
        Arguments arguments(line);
        Reply reply(true);
        // chooseCommand() has already removed the name, so the command sees only its own words.
        chooseCommand(arguments).run({game, arguments, reply});
        return reply.finish();
    } catch (const std::exception& error) {
        // A new reply takes the place of the first one, so nothing the command had already written
        // to it is sent. Changes it had already made to the game remain.
        Reply refusal(false);
        refusal.text("error", error.what());
        return refusal.finish();
    }
}

} // namespace veltrow
