// Cost of settings-store reads and durable writes, in a file and in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

// A store in a fresh temporary directory, removed afterwards.
class FileStore {
    std::string dir_;

  public:
    std::unique_ptr<engine::SettingsStore> store;

    FileStore() {
        dir_ = (std::filesystem::temp_directory_path() / "rotorfall-bench-XXXXXX").string();
        // Fills in the six X characters of dir_ in place, so the store opens in the newly made
        // directory.
        if (!mkdtemp(dir_.data()))
            std::abort();
        store = engine::SettingsStore::openInDirectory(dir_);
    }
    ~FileStore() {
        // The store is destroyed before its directory is deleted, so it never outlives its files.
        store.reset();
        std::filesystem::remove_all(dir_);
    }
};

void BM_DurableSetInt(benchmark::State& state) {
    FileStore file;
    int value = 0;
    // The value goes up on each pass (1, 2, 3, ...), so no write repeats the value already stored.
    for (auto _ : state)
        file.store->setInt("MaxLevel", ++value);
}
BENCHMARK(BM_DurableSetInt);

void BM_FileGetInt(benchmark::State& state) {
    FileStore file;
    // Written once before the loop, so the timed reads look up a key that exists.
    file.store->setInt("MaxLevel", 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store->getInt("MaxLevel"));
}
BENCHMARK(BM_FileGetInt);

void BM_MemorySetInt(benchmark::State& state) {
    auto store = engine::SettingsStore::openInMemory();
    int value = 0;
    for (auto _ : state)
        store->setInt("MaxLevel", ++value);
}
BENCHMARK(BM_MemorySetInt);

void BM_FileEntries(benchmark::State& state) {
    FileStore file;
    // Fills key0 to key19 untimed; each timed call then fetches all 20 entries.
    for (int i = 0; i < 20; ++i)
        file.store->setInt("key" + std::to_string(i), i);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store->entries());
}
BENCHMARK(BM_FileEntries);

}  // namespace

BENCHMARK_MAIN();
