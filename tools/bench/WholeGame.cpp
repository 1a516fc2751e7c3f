/*
 * Measures the whole game from outside, with a new process for each probe. probe() starts this
 * same program with the probe option, reads the printed "name value" pairs from a pipe and returns
 * them; the benchmarks turn them into counters or into the iteration's time.
 */
#include "Probe.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>

namespace veltrow {
namespace {

using Figures = std::map<std::string, double>;

/// Runs a probe in a new process of this program. `onFigure` is called as each figure arrives.
Figures probe(benchmark::State& state, const std::string& name, const std::function<void()>& onFigure = {}) {
    // Uses the number of this process and not /proc/self, which in the shell started by popen()
    // would mean the shell.
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe " + std::string(kProbeOption) + " " + name;
    Figures figures;
    FILE* output = popen(command.c_str(), "r"); // NOLINT(cert-env33-c): the command is this program
    char key[64];
    char value[64];
    // 63 characters leave room for the closing zero. The loop ends when the probe closes its
    // output or a pair is incomplete.
    while (output && std::fscanf(output, "%63s %63s", key, value) == 2) {
        figures[key] = std::stod(value);
        if (onFigure) {
            onFigure();
        }
    }
    // pclose() also waits for the probe, and its result is not 0 if the probe failed.
    if (!output || pclose(output) != 0) {
        state.SkipWithError("the probe failed");
    }
    return figures;
}

void StartToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        probe(state, "first-frame", [&] {
            // The clock is read when the figure arrives, so the closing down of the probe is not
            // counted. The time does include starting the process.
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        });
    }
}

void Visit(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        for (const auto& [name, value] : probe(state, "visit")) {
            state.counters[name] = value;
        }
        // Takes a second process with an empty window; the difference is what the game needs
        // beyond the bare engine.
        state.counters["above_empty_mb"] =
            state.counters["peak_mb"] - probe(state, "empty-window")["peak_mb"];
    }
}

void TwoHundredVisits(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        for (const auto& [name, value] : probe(state, "many-visits")) {
            state.counters[name] = value;
        }
    }
}

BENCHMARK(StartToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Visit)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(TwoHundredVisits)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace veltrow
