// Each map's first mission for ten simulated minutes (36,000 frames at 1/60 s) with the autopilot
// flying. Play goes on as a player keeps it going: every continue offer is taken (the rewarded
// video is watched), and a cleared or failed mission is replayed from its screen's Replay
// button, which loads the map afresh. After every simulated minute the resident memory (freed
// memory returned to the system first), the heap in use and that minute's mean frame time are
// sampled; first, last and largest of each show whether they stay flat.
//
// Run one map with --benchmark_filter="Soak/Sea/" (a few seconds a map).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/MissionRun.h"
#include "engine/core/World.h"

namespace {

constexpr long long kFramesPerMinute = 3600;
constexpr int kMinutes = 10;
// Frames between two looks at the screens that need the player.
constexpr long long kFramesBetweenLooks = 30;

// Resident set size of this process in megabytes, after returning freed memory to the system.
double residentMegabytes() {
    malloc_trim(0);
    return bench::procStatusMegabytes("VmRSS:");
}

// Heap in use (small blocks and mapped large ones), in megabytes.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// Runs a few script lines on the runner; false with error when one fails.
bool act(app::GameRunner& runner, const std::string& lines, std::string& error) {
    app::Script script;
    if (!app::Script::parse(lines, "soak", script, error))
        return false;
    if (script.run(runner) != 0) {
        error = "soak: the lines failed: " + lines;
        return false;
    }
    return true;
}

// What the player did to keep the mission going.
struct Interventions {
    int continues = 0;
    int replays = 0;
};

// Answers the screen that waits for the player, if any: the continue offer, the cleared or the
// failed mission's screen (a replay taps through the new mission's start panel).
bool keepPlaying(app::GameRunner& runner, Interventions& done, std::string& error) {
    const engine::World& world = runner.engine().world();
    if (world.find("UI Root/SaveMe")) {
        ++done.continues;
        return act(runner,
                   "click \"UI Root/SaveMe/Watch\"\nframes 2\nad rewarded_shown *\nframes 2\n",
                   error);
    }
    for (const char* screen : {"UI Root/Complete/Replay", "UI Root/Failed/Replay"}) {
        if (world.find(screen)) {
            ++done.replays;
            return act(runner,
                       "click \"" + std::string(screen) + "\"\nframes 3\nclick \"UI Root/Start\"\n",
                       error);
        }
    }
    return true;
}

// First, last and largest of a series of samples as counters named after it.
void report(benchmark::State& state, const std::string& name, const std::vector<double>& samples) {
    state.counters[name + "_first"] = samples.front();
    state.counters[name + "_last"] = samples.back();
    state.counters[name + "_max"] = *std::max_element(samples.begin(), samples.end());
}

void BM_Soak(benchmark::State& state, const bench::Map& map) {
    for (auto _ : state) {
        std::string error;
        auto runner = bench::startMission(map, true, error);
        if (!runner) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<double> resident, heap, frameMicroseconds;
        Interventions done;
        double seconds = 0;
        const long long first = runner->framesRun();
        for (int minute = 1; minute <= kMinutes; ++minute) {
            const long long from = runner->framesRun();
            const long long end = first + minute * kFramesPerMinute;
            const auto start = std::chrono::steady_clock::now();
            while (runner->framesRun() < end) {
                const long long frames = std::min(kFramesBetweenLooks, end - runner->framesRun());
                if (!runner->runFrames(frames) || !keepPlaying(*runner, done, error)) {
                    state.SkipWithError(error.empty() ? "the run ended" : error.c_str());
                    return;
                }
            }
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += elapsed;
            frameMicroseconds.push_back(elapsed / static_cast<double>(runner->framesRun() - from) *
                                        1e6);
            resident.push_back(residentMegabytes());
            heap.push_back(heapMegabytes());
        }
        state.SetIterationTime(seconds);
        report(state, "rss_MB", resident);
        report(state, "heap_MB", heap);
        report(state, "frame_us", frameMicroseconds);
        state.counters["continues"] = done.continues;
        state.counters["replays"] = done.replays;
    }
}

const bool kRegistered = bench::registerPerMap("Soak", BM_Soak, benchmark::kSecond, 1);

}  // namespace

BENCHMARK_MAIN();
