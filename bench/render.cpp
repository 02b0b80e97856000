// Rendering of the biggest map under Xvfb with Mesa's software GL: CPU time to build and submit
// one frame (3D view and overlay), draw calls per frame, and frames a second as a figure only
// (the GPU is software here); and start-up time from launch to the first main-menu frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameRunner.h"
#include "app/WindowedSession.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/platform/sdl/WindowedHost.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "tests/engine/render/gl/XvfbDisplay.h"

namespace {

// The map with the largest scene file: the most objects to draw.
std::string biggestMap() {
    engine::DataLibrary library(RF_DATA_DIR);
    std::string error, best;
    std::uintmax_t most = 0;
    if (!library.readSceneList(error))
        return "";
    for (const engine::SceneEntry& scene : library.scenes()) {
        std::error_code ec;
        const auto size =
            std::filesystem::file_size(std::string(RF_DATA_DIR) + "/scenes/" + scene.file, ec);
        if (!ec && size > most) {
            most = size;
            best = scene.name;
        }
    }
    return best;
}

app::RunOptions windowedRun(const std::string& scene) {
    app::RunOptions options;
    options.memoryStore = true;
    options.dataRoot = RF_DATA_DIR;
    options.scene = scene;
    options.seed = 1;
    return options;
}

bool displayReady(benchmark::State& state) {
    const auto& display = engine::test::XvfbDisplay::shared();
    if (!display.ok()) {
        state.SkipWithError(display.why().c_str());
        return false;
    }
    display.useInThisProcess();
    engine::Log::setPrinting(false);
    return true;
}

void BM_RenderBiggestMap(benchmark::State& state) {
    if (!displayReady(state))
        return;
    const std::string map = biggestMap();
    app::GameRunner runner(windowedRun(map));
    std::string error;
    int status = 0;
    if (!runner.start(error, status) || !runner.windowed()) {
        state.SkipWithError(("cannot start a windowed run: " + error).c_str());
        return;
    }
    runner.runFrames(30);  // the scene settles, its effects start
    engine::WindowedHost& host = runner.windowed()->host();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        host.present(runner.engine());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.SetLabel(map);
    state.counters["drawCalls"] = host.stats().drawCalls;
    state.counters["meshes"] = host.stats().meshInstances;
    state.counters["framesPerSecond"] = seconds > 0 ? double(state.iterations()) / seconds : 0;
}
BENCHMARK(BM_RenderBiggestMap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartUpToTheMainMenu(benchmark::State& state) {
    if (!displayReady(state))
        return;
    for (auto _ : state) {
        // The game's first scene leads to the main menu; time until its first frame is shown.
        app::GameRunner runner(windowedRun(""));
        std::string error;
        int status = 0;
        if (!runner.start(error, status)) {
            state.SkipWithError(error.c_str());
            return;
        }
        while (runner.engine().activeSceneName() != "main menu" && runner.framesRun() < 600)
            runner.frame();
        runner.frame();
    }
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
