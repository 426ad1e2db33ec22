// Stored preferences: the cost of one write-through value and of the periodic flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "framework/save/NumberText.h"

namespace {

namespace fs = std::filesystem;

// About as many keys as a save late in the game holds.
std::vector<std::string> SaveKeys(int count) {
    std::vector<std::string> keys;
    // Ten floor numbers cycle within each line number, so the names never repeat: i = 0 gives
    // FLOOR_LEVEL_1_1, i = 9 gives FLOOR_LEVEL_10_1 and i = 10 gives FLOOR_LEVEL_1_2.
    for (int i = 0; i < count; ++i)
        keys.push_back("FLOOR_LEVEL_" + std::to_string(i % 10 + 1) + "_" +
                       std::to_string(i / 10 + 1));
    return keys;
}

void FillStore(engine::PrefStore& store, const std::vector<std::string>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
}

void BM_SetGetInt(benchmark::State& state) {
    auto store = engine::PrefStore::InMemory();
    FillStore(*store, SaveKeys(2000));
    // This key is already stored: i = 162 makes it in SaveKeys (162 % 10 + 1 = 3, 162 / 10 + 1 =
    // 17). The loop therefore overwrites one entry among 2000 and the store does not grow.
    const std::string key = "FLOOR_LEVEL_3_17";
    int value = 0;
    for (auto _ : state) {
        store->SetInt(key, ++value);
        benchmark::DoNotOptimize(store->GetInt(key));
    }
}
BENCHMARK(BM_SetGetInt);

void BM_SetGetText(benchmark::State& state) {
    auto store = engine::PrefStore::InMemory();
    FillStore(*store, SaveKeys(2000));
    const std::string texts[2] = {"1000000000000000000000000000000",
                                  "1000000000000000000000000000017"};
    int flip = 0;
    for (auto _ : state) {
        // The toggled index alternates the two texts, starting with the second, so no write
        // repeats the value before it.
        store->SetString("Gold", texts[flip ^= 1]);
        benchmark::DoNotOptimize(store->FindString("Gold"));
    }
}
BENCHMARK(BM_SetGetText);

void BM_SaveDirtyKeysSqlite(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "catline-bench-prefs-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a mutable
    // string.
    const fs::path dir = mkdtemp(pattern.data());
    {
        // The inner scope ends the store's life before the directory under it is removed.
        auto store = engine::PrefStore::OpenSqlite(dir / "prefs.db");
        const std::vector<std::string> keys = SaveKeys(static_cast<int>(state.range(0)));
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (size_t i = 0; i < keys.size(); ++i) {
                // Adding the round gives each key a new value every time: key 5 holds 6 in round 1
                // and 7 in round 2. Without it, later saves would have no changed values to write.
                store->SetInt(keys[i], round + static_cast<int>(i));
            }
            state.ResumeTiming();
            if (!store->Save()) state.SkipWithError("Save failed");
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_SaveDirtyKeysSqlite)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FormatDouble0(benchmark::State& state) {
    const double values[4] = {123456.0, 1.2345678912345e30, 98765.4321, 4.5e17};
    size_t i = 0;
    // The mask keeps the index within the four values, visiting 1, 2, 3, 0 in turn; it relies on
    // the array's length being a power of two.
    for (auto _ : state) benchmark::DoNotOptimize(catline::FormatDouble0(values[++i & 3]));
}
BENCHMARK(BM_FormatDouble0);

}  // namespace
