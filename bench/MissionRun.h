#pragma once

// A map's first mission as the benchmarks play it: loaded fresh, the start panel tapped and the
// autopilot flying, at a fixed 1/60 s a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "game/state/GlobalEngine.h"

namespace bench {

/// Frame time of every benchmarked mission frame.
constexpr float kMissionFrameTime = 1.0f / 60.0f;

/// A map scene and the first mission played on it.
struct Map {
    const char* scene;
    int mission;
};
inline constexpr Map kMaps[] = {
    {"Sea", 1},    {"Desert", 4},    {"ArabianCity", 7}, {"Snow", 10},   {"DarkOcean", 13},
    {"Sea 1", 16}, {"Desert 1", 19}, {"Sea 2", 22},      {"Snow 1", 25}, {"DarkOcean 1", 28}};

/// A size line of /proc/self/status ("VmRSS:", "VmHWM:") in megabytes; 0 when missing.
inline double procStatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

/// The map with the largest scene file: the most objects to simulate and draw.
inline Map biggestMap() {
    engine::DataLibrary library(RF_DATA_DIR);
    std::string error;
    Map best = kMaps[0];
    std::uintmax_t most = 0;
    if (!library.readSceneList(error))
        return best;
    for (const engine::SceneEntry& scene : library.scenes()) {
        std::error_code ec;
        const auto size =
            std::filesystem::file_size(std::string(RF_DATA_DIR) + "/scenes/" + scene.file, ec);
        for (const Map& map : kMaps) {
            if (!ec && scene.name == map.scene && size > most) {
                most = size;
                best = map;
            }
        }
    }
    return best;
}

/// Registers one benchmark a map, "GROUP/MAP", that runs body on the map for the given number
/// of repetitions, each timed by the body itself.
inline bool registerPerMap(const std::string& group, void (*body)(benchmark::State&, const Map&),
                           benchmark::TimeUnit unit, int repetitions) {
    for (const Map& map : kMaps) {
        benchmark::RegisterBenchmark((group + "/" + map.scene).c_str(),
                                     [map, body](benchmark::State& s) { body(s, map); })
            ->Unit(unit)
            ->UseManualTime()
            ->Iterations(repetitions);
    }
    return true;
}

/// Starts the map's mission, taps through its start panel and flies a second with the
/// autopilot; null with error when any of it fails. Headless runs step 1/60 s a frame.
inline std::unique_ptr<app::GameRunner> startMission(const Map& map, bool headless,
                                                     std::string& error) {
    engine::Log::setPrinting(false);
    game::GlobalEngine::currentScene = map.mission;
    app::RunOptions options;
    options.headless = headless;
    options.memoryStore = true;
    options.dataRoot = RF_DATA_DIR;
    options.scene = map.scene;
    options.ads = "scripted";
    options.seed = 1;
    options.dt = kMissionFrameTime;
    auto runner = std::make_unique<app::GameRunner>(options);
    int status = 0;
    if (!runner->start(error, status))
        return nullptr;
    app::Script prelude;
    if (!app::Script::parse("store FirstRun 1\nframes 2\ncall AllGUI.objfuntion\nautopilot on\n"
                            "frames 60\n",
                            "prelude", prelude, error))
        return nullptr;
    if (prelude.run(*runner) != 0) {
        error = "the prelude failed";
        return nullptr;
    }
    return runner;
}

}  // namespace bench
