// Loading a scene file of 2,000 objects (read, parse, check, build, awaken) against parsing the
// same JSON alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/DataLibrary.h"

namespace {

// Both sizes feed the generated text and the item count of BM_LoadScene, so changing one keeps
// those two in step.
constexpr int kRoots = 200;
constexpr int kChildrenPerRoot = 9;  // 200 * (1 + 9) = 2,000 objects

// A component with fields of the usual kinds.
class Turret : public engine::Component {
  public:
    float range = 0;
    int burst = 0;
    std::string label;
    engine::Vec3 offset{0};
    engine::Ref<engine::GameObject> target;
    // The names given here are the keys that sceneText() writes for each "BenchTurret"; a renamed
    // field has to change in both places.
    static void Reflect(engine::TypeBuilder<Turret>& t) {
        t.field("range", &Turret::range)
            .field("burst", &Turret::burst)
            .field("label", &Turret::label)
            .field("offset", &Turret::offset)
            .field("target", &Turret::target);
    }
};

// Builds the JSON by hand, one root per outer pass with its parts nested inside. Each separator is
// written before an element except the first, so no list ends in a comma.
std::string sceneText() {
    std::ostringstream s;
    s << "{\"objects\": [";
    for (int r = 0; r < kRoots; ++r) {
        s << (r ? "," : "") << "{\"name\": \"Unit " << r << "\", \"tag\": \"Enemy\", "
          << "\"position\": [" << r << ", 0, " << -r << "], \"rotation\": [0, " << r % 360
          << ", 0], \"children\": [";
        for (int c = 0; c < kChildrenPerRoot; ++c) {
            // Each part refers to the next root by name, and the modulo closes the ring: parts of
            // Unit 0 name Unit 1, which comes later in the text, and parts of Unit 199 name Unit
            // 0, as (199 + 1) % 200 = 0.
            s << (c ? "," : "") << "{\"name\": \"Part " << c << "\", \"position\": [0, " << c
              << ", 0], \"components\": [{\"type\": \"BenchTurret\", \"range\": 120.5, "
              << "\"burst\": 3, \"label\": \"gun\", \"offset\": [0, 1, 2], "
              << "\"target\": {\"ref\": \"Unit " << (r + 1) % kRoots << "\"}}]}";
        }
        s << "]}";
    }
    s << "]}";
    return s.str();
}

// A data root with the scene, in a temporary folder.
struct BigScene {
    std::string root;
    std::string text = sceneText();
    BigScene() {
        root = (std::filesystem::temp_directory_path() / "rotorfall-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so root holds the real folder name from
        // here on.
        if (!mkdtemp(root.data()))
            std::abort();
        std::filesystem::create_directories(root + "/scenes");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // flushed before a Loader reads it. load() asks for the same name, "Big".
        std::ofstream(root + "/scenes/list.json")
            << R"({"scenes": [{"name": "Big", "file": "big.json"}]})";
        std::ofstream(root + "/scenes/big.json") << text;
        engine::Log::setPrinting(false);
        // The type name must match the "type" written by sceneText(), and is registered before any
        // Loader exists.
        engine::TypeRegistry::global().add<Turret>("BenchTurret");
    }
    ~BigScene() { std::filesystem::remove_all(root); }
};

// An engine reading the scene.
struct Loader {
    // Declared before the engine, which is given pointers to it, so it is destroyed after the
    // engine.
    engine::DataLibrary library;
    engine::Engine engine;
    explicit Loader(const std::string& root) : library(root) {
        std::string error;
        // The list has to be read first, because sceneNames() below supplies the engine's scene
        // list.
        if (!library.readSceneList(error))
            std::abort();
        engine.setSceneList(library.sceneNames());
        engine.setSceneSource(&library);
        engine.setTemplateSource(&library);
    }
    void load() {
        if (!engine.loadSceneNow("Big"))
            std::abort();
    }
};

void BM_ParseSceneJsonOnly(benchmark::State& state) {
    BigScene scene;
    // Parses from the string in memory, so no file access is timed; freeing the parsed document
    // is.
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(scene.text));
}
BENCHMARK(BM_ParseSceneJsonOnly)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
    BigScene scene;
    Loader loader(scene.root);
    for (auto _ : state) {
        // Removing the previous pass's objects is kept out of the measured time.
        state.PauseTiming();
        loader.engine.world().clearScene();
        state.ResumeTiming();
        loader.load();
    }
    // Counts 200 * (1 + 9) = 2,000 objects per iteration, giving a rate in objects per second.
    state.SetItemsProcessed(state.iterations() * kRoots * (1 + kChildrenPerRoot));
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// Both in turn: their times and the ratio of loading to parsing alone.
void BM_LoadOverParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BigScene scene;
    Loader loader(scene.root);
    Clock::duration loadTime{};
    Clock::duration parseTime{};
    for (auto _ : state) {
        // Clearing falls outside t0 to t1, so load_ms leaves it out, while the benchmark's own
        // iteration time includes clearing, loading and parsing together.
        loader.engine.world().clearScene();
        auto t0 = Clock::now();
        loader.load();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(scene.text));
        auto t2 = Clock::now();
        loadTime += t1 - t0;
        parseTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double loadMs = std::chrono::duration<double, std::milli>(loadTime).count() / n;
    const double parseMs = std::chrono::duration<double, std::milli>(parseTime).count() / n;
    state.counters["load_ms"] = loadMs;
    state.counters["parse_ms"] = parseMs;
    // A ratio of 3 means loading took three times as long as parsing; a parse time of zero gives 0
    // instead of a division by zero.
    state.counters["ratio"] = parseMs > 0 ? loadMs / parseMs : 0;
}
BENCHMARK(BM_LoadOverParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
