// Windowed frames under Xvfb with Mesa's software GL; run it as
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_render
// The biggest map's mission with the autopilot flying at 1/60 s a frame, at each render quality
// (0 low, 1 medium, 2 high): main-thread CPU per frame for the simulation and for drawing (the
// 3D view and the overlay), the draw calls of the 3D view (sky, shadow pass and scene) and of
// the overlay, each whole frame's wall time (which includes waiting for the software GPU's own
// threads) and the process's peak memory so far; and start-up time from launch to the first
// main-menu frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/WindowedSession.h"
#include "bench/MissionRun.h"
#include "engine/platform/sdl/WindowedHost.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/gl/GlSceneRenderer.h"

namespace {

// Draw calls of the overlay's last frame: one per command of Dear ImGui's draw lists.
int overlayDrawCalls() {
    const ImDrawData* data = ImGui::GetDrawData();
    int calls = 0;
    for (int i = 0; data && i < data->CmdListsCount; ++i)
        calls += data->CmdLists[i]->CmdBuffer.Size;
    return calls;
}

// CPU seconds this thread has used.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The most memory this process has held at once, in megabytes.
double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool displayReady(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"");
        return false;
    }
    engine::Log::setPrinting(false);
    return true;
}

void BM_FrameOnTheBiggestMap(benchmark::State& state) {
    if (!displayReady(state))
        return;
    const bench::Map map = bench::biggestMap();
    std::string error;
    auto runner = bench::startMission(map, false, error);
    if (!runner || !runner->windowed()) {
        state.SkipWithError(("cannot start a windowed run: " + error).c_str());
        return;
    }
    // After the start, which applies the stored quality.
    engine::setRenderQuality(engine::RenderQuality(state.range(0)));
    app::WindowedSession& session = *runner->windowed();
    double simulation = 0, drawing = 0, drawCalls = 0, overlayCalls = 0, meshes = 0;
    for (auto _ : state) {
        const double begin = wallSeconds();
        if (!session.beginFrame()) {
            state.SkipWithError("the window closed");
            return;
        }
        const double cpu = threadSeconds();
        runner->engine().frame(bench::kMissionFrameTime);
        const double simulated = threadSeconds();
        session.endFrame();
        const double drawn = threadSeconds();
        state.SetIterationTime(wallSeconds() - begin);
        simulation += simulated - cpu;
        drawing += drawn - simulated;
        drawCalls += session.host().stats().totalDrawCalls();
        overlayCalls += overlayDrawCalls();
        meshes += session.host().stats().meshInstances;
    }
    const auto perFrame = [](double total, double scale) {
        return benchmark::Counter(total * scale, benchmark::Counter::kAvgIterations);
    };
    state.SetLabel(map.scene);
    state.counters["sim_cpu_ms"] = perFrame(simulation, 1e3);
    state.counters["draw_cpu_ms"] = perFrame(drawing, 1e3);
    state.counters["drawCalls"] = perFrame(drawCalls, 1);
    state.counters["overlayDrawCalls"] = perFrame(overlayCalls, 1);
    state.counters["meshes"] = perFrame(meshes, 1);
    state.counters["peak_memory_mb"] = peakMemoryMegabytes();
    engine::setRenderQuality(engine::RenderQuality::Medium);
}
BENCHMARK(BM_FrameOnTheBiggestMap)
    ->ArgName("quality")
    ->Arg(int(engine::RenderQuality::Low))
    ->Arg(int(engine::RenderQuality::Medium))
    ->Arg(int(engine::RenderQuality::High))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(600);

void BM_StartUpToTheMainMenu(benchmark::State& state) {
    if (!displayReady(state))
        return;
    for (auto _ : state) {
        // The game's first scene leads to the main menu; time until its first frame is shown.
        app::RunOptions options;
        options.memoryStore = true;
        options.dataRoot = RF_DATA_DIR;
        options.seed = 1;
        app::GameRunner runner(options);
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
