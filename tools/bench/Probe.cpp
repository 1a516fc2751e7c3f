/*
 * Plays the real game in this process and measures it: memory, the time to a first finished frame,
 * frame times during a visit, and growth over many visits. runProbe() picks one probe by its name.
 * The probe puts its own function into the game's frame hook where it needs to time or thin out
 * the drawing, lets the Autoplayer play, and prints its figures as "name value" lines. A probe
 * that returns false has got stuck, and the process then ends with a failure.
 */
#include "Probe.h"

#include "app/EffectLayer.h"
#include "app/LoadingView.h"
#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/render/Renderer.h"
#include "harness/Saves.h"
#include "harness/Visit.h"
#include "harness/play/Autoplayer.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

namespace veltrow {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
    // Written out at once, because a reader on a pipe may time the arrival of the line.
    std::fflush(stdout);
}

/// "VmRSS:" is the memory in use and "VmHWM:" its peak.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == field && status >> word) {
            // The kernel gives these fields in kB, so 204800 becomes 200. A field that is not
            // found gives 0.
            return std::stod(word) / 1024;
        }
    }
    return 0;
}

// Sorts its own copy, so the caller's values keep their order. The index is rounded down: a share
// of 0.5 of four values gives 1.5, so the second smallest. There must be at least one value.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Reading a pixel back makes the driver finish the frame.
void drawToTheEnd(const DrawList& list) {
    engine().renderer()->draw(list);
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(engine().renderer()->native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof(pixel));
}

HeadlessOptions withSound() {
    // The game opens a sound device and does its sound work, but SDL's dummy driver plays nothing.
    // The override priority wins over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return {.saved = veteranSave(0), .sound = Audio::Output::Device};
}

bool emptyWindow() {
    Engine bare({});
    drawToTheEnd(bare.buildFrame());
    // The peak of an engine without the game, to be subtracted from the peak of a visit.
    report("peak_mb", megabytes("VmHWM:"));
    return true;
}

bool firstFrame() {
    HeadlessGame game(withSound());
    game.step();
    drawToTheEnd(engine().buildFrame());
    report("drawn", 1);
    return true;
}

/// From the title screen through a visit with three illnesses, two of them with close-ups, and one album.
bool visit() {
    HeadlessGame game(withSound());
    std::vector<double> logic;
    std::vector<double> whole;
    double worstInTheOpen = 0;
    // The first frame is drawn before the hook is set, so its cost is not among the figures.
    game.step();
    drawToTheEnd(engine().buildFrame());
    // Takes two times from one start: after the step and the building of the draw list, and again
    // after the drawing has finished. The second therefore includes the first.
    game.frame = [&] {
        const auto start = Clock::now();
        engine().step();
        const DrawList& list = engine().buildFrame();
        logic.push_back(millisecondsSince(start));
        drawToTheEnd(list);
        whole.push_back(millisecondsSince(start));
        // Frames under the loading view are left out of the worst time, though they still count in
        // the percentiles.
        if (!findAny<LoadingView>(EffectLayer::getInstance())) {
            worstInTheOpen = std::max(worstInTheOpen, whole.back());
        }
    };
    Autoplayer player(game, {.isCareless = true});
    const auto isIn = [](CURRENTSCENE scene) {
        return ScreenManager::getInstance().getCurrentScene() == scene;
    };
    if (!player.playUntil([&] { return isIn(CURRENTSCENE::XuanZe); })) {
        return false;
    }
    game.wait(6);
    game.finger().tap(game.node("bingren"));
    game.wait(2);
    if (!player.playUntil([&] { return isIn(CURRENTSCENE::ZhiLiao); })) {
        return false;
    }
    // The patient who was chosen stays, but the illnesses are set here, so every run treats the
    // same three.
    beginTreatment(BingRenManager::getInstance().getXuanZeBingRen(),
                   {JiBingId::kPlaque, JiBingId::kCaries, JiBingId::kAbscess});
    if (!player.playVisits(1)) {
        return false;
    }
    report("frames", static_cast<double>(whole.size()));
    report("logic_p99_ms", percentile(logic, 0.99));
    report("frame_median_ms", percentile(whole, 0.5));
    report("frame_p99_ms", percentile(whole, 0.99));
    report("worst_open_ms", worstInTheOpen);
    report("peak_mb", megabytes("VmHWM:"));
    return true;
}

/// The waiting room differs from patient to patient, so the count is taken behind the curtain that leads to
/// it.
bool manyVisits() {
    constexpr int kFramesPerPicture = 120;
    HeadlessGame game(withSound());
    // Every step runs, but only one picture in 120 is drawn, which keeps 200 visits short while
    // textures are still used.
    game.frame = [frames = 0]() mutable {
        engine().step();
        if (++frames % kFramesPerPicture == 0) {
            drawToTheEnd(engine().buildFrame());
        }
    };
    Autoplayer player(game);
    for (int visits = 1; visits <= 200; ++visits) {
        if (!player.playVisits(1)) {
            return false;
        }
        // The recorded events would otherwise pile up over the visits and count as memory of the
        // game.
        game.events().clear();
        // Two samples, so that nodes or memory that grow with each visit show as a difference
        // between visit 20 and visit 200.
        if (visits == 20 || visits == 200) {
            game.wait(1.2);
            report(("nodes_" + std::to_string(visits)).c_str(),
                   static_cast<double>(descendants(game.scene()).size()));
            report(("mb_" + std::to_string(visits)).c_str(), megabytes("VmRSS:"));
        }
    }
    return true;
}

} // namespace

int runProbe(std::string_view name) {
    const std::map<std::string_view, bool (*)()> probes{{"empty-window", emptyWindow},
                                                        {"first-frame", firstFrame},
                                                        {"visit", visit},
                                                        {"many-visits", manyVisits}};
    // The name is looked up first, so an unknown one ends in a failure instead of an exception
    // from at().
    return probes.contains(name) && probes.at(name)() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace veltrow
