/*
 * Runs one probe if called with the probe option and a name, and the benchmarks otherwise. The
 * option is handled first because the benchmark library would report it as unrecognized.
 */
#include "Probe.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == veltrow::kProbeOption) {
        return veltrow::runProbe(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
