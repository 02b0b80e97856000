// Each map scene headless at 1/60 s a frame with the autopilot flying: simulated frames per
// second of wall time, and the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "game/state/GlobalEngine.h"

namespace {

// Peak resident set size of this process in megabytes (VmHWM of /proc/self/status).
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void BM_MapWithAutopilot(benchmark::State& state, const std::string& scene, int mission) {
    engine::Log::setPrinting(false);
    game::GlobalEngine::currentScene = mission;
    app::RunOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.dataRoot = RF_DATA_DIR;
    options.scene = scene;
    options.ads = "scripted";
    options.dt = 1.0f / 60.0f;
    auto runner = std::make_unique<app::GameRunner>(options);
    std::string error;
    int status = 0;
    if (!runner->start(error, status)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Tap through the start panel, then a second of flight before the clock starts.
    app::Script prelude;
    if (!app::Script::parse("store FirstRun 1\nframes 2\ncall AllGUI.objfuntion\nautopilot on\n"
                            "frames 60\n",
                            "prelude", prelude, error) ||
        prelude.run(*runner) != 0) {
        state.SkipWithError("the prelude failed");
        return;
    }
    for (auto _ : state)
        runner->frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMegabytes();
}

struct Map {
    const char* scene;
    int mission;
};
constexpr Map kMaps[] = {{"Sea", 1},        {"Desert", 4},      {"ArabianCity", 7}, {"Snow", 10},
                         {"DarkOcean", 13}, {"Sea 1", 16},      {"Desert 1", 19},   {"Sea 2", 22},
                         {"Snow 1", 25},    {"DarkOcean 1", 28}};

const bool kRegistered = [] {
    for (const Map& map : kMaps) {
        benchmark::RegisterBenchmark(
            ("Map/" + std::string(map.scene)).c_str(),
            [map](benchmark::State& s) { BM_MapWithAutopilot(s, map.scene, map.mission); })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(2.0);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
