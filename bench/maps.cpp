// Each map's first mission headless at 1/60 s a frame with the autopilot flying: every
// repetition loads the map afresh and times its first minute (3,600 frames), most of it before
// the mission ends. Peak resident memory is the map's own: the peak is reset before its first
// load.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/MissionRun.h"

namespace {

constexpr int kFramesTimed = 3600;

// Peak resident set size of this process in megabytes.
double peakMegabytes() {
    return bench::procStatusMegabytes("VmHWM:");
}

// Returns freed memory to the system and starts the peak again from what is resident now.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_MapFirstMinute(benchmark::State& state, const bench::Map& map) {
    resetPeak();
    const double before = peakMegabytes();
    double seconds = 0;
    for (auto _ : state) {
        std::string error;
        auto runner = bench::startMission(map, true, error);
        if (!runner) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        runner->runFrames(kFramesTimed);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesTimed;
    state.counters["frame_us"] = seconds / frames * 1e6;
    state.counters["fps"] = frames / seconds;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["base_MB"] = before;
}

const bool kRegistered =
    bench::registerPerMap("Map", BM_MapFirstMinute, benchmark::kMillisecond, 3);

}  // namespace

BENCHMARK_MAIN();
