// Cost of one engine frame over 10,000 components with empty Update/FixedUpdate, against the
// same calls made by a plain loop of virtual calls; and the cost of finding tagged objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr int kObjects = 10000;
// One fixed step (0.02 s) per frame, as at 50 frames a second.
constexpr float kFrameTime = 0.02f;

// Empty hooks; the counter keeps the calls from being optimised away.
class Idle : public engine::Component {
  public:
    long long calls = 0;
    void Update() override { ++calls; }
    void FixedUpdate() override { ++calls; }
};

// An engine with kObjects objects carrying one Idle each, started.
struct IdleWorld {
    engine::Engine engine;
    std::vector<engine::Component*> components;
    IdleWorld() {
        engine::Log::setPrinting(false);
        for (int i = 0; i < kObjects; ++i)
            components.push_back(
                engine.world().create("Idle " + std::to_string(i))->AddComponent<Idle>());
        engine.frame(kFrameTime);  // runs every Start
    }
    void plainLoop() {
        for (engine::Component* c : components)
            c->FixedUpdate();
        for (engine::Component* c : components)
            c->Update();
        benchmark::ClobberMemory();
    }
};

void BM_EngineFrame(benchmark::State& state) {
    IdleWorld world;
    for (auto _ : state)
        world.engine.frame(kFrameTime);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    IdleWorld world;
    for (auto _ : state)
        world.plainLoop();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Both in turn, reporting their per-frame times and the ratio (the engine stays within 2x).
void BM_EngineFrameOverPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    IdleWorld world;
    Clock::duration engineTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.engine.frame(kFrameTime);
        auto t1 = Clock::now();
        world.plainLoop();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        plainTime += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / frames;
    const double plainUs = std::chrono::duration<double, std::micro>(plainTime).count() / frames;
    state.counters["engine_us"] = engineUs;
    state.counters["plain_us"] = plainUs;
    state.counters["ratio"] = plainUs > 0 ? engineUs / plainUs : 0;
}
BENCHMARK(BM_EngineFrameOverPlainLoop)->Unit(benchmark::kMicrosecond);

// Finding every object with a tag among 10,000: the cost follows the tagged count.
void BM_FindWithTagByTaggedCount(benchmark::State& state) {
    engine::Log::setPrinting(false);
    engine::Engine engine;
    const int tagged = static_cast<int>(state.range(0));
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = engine.world().create("Object");
        if (i % (kObjects / tagged) == 0)
            object->setTag("Enemy");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.world().findWithTag("Enemy"));
    state.SetComplexityN(tagged);
}
BENCHMARK(BM_FindWithTagByTaggedCount)
    ->RangeMultiplier(10)
    ->Range(10, kObjects)
    ->Complexity(benchmark::oN);

// 100 tagged objects among ever more untagged ones: the cost stays flat.
void BM_FindWithTagByTotalCount(benchmark::State& state) {
    engine::Log::setPrinting(false);
    engine::Engine engine;
    const int total = static_cast<int>(state.range(0));
    for (int i = 0; i < total; ++i) {
        engine::GameObject* object = engine.world().create("Object");
        if (i % (total / 100) == 0)
            object->setTag("Enemy");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.world().findWithTag("Enemy"));
}
BENCHMARK(BM_FindWithTagByTotalCount)->RangeMultiplier(10)->Range(1000, 100000);

}  // namespace

BENCHMARK_MAIN();
