// Short number texts of the HUD: ACNum of a huge balance, of a small one, and the fixed format.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefUnits.h"
#include "framework/tools/Format.h"
#include "framework/tools/ToolMgr.h"
#include "support/BuildPaths.h"

namespace {

// Filled once per process: a table that already has rows is kept, so the benchmarks can call this
// in any order. The asset root has to be set before the load that reads from it.
void LoadUnits() {
    if (!catline::RefUnits::cacheMap.empty()) return;
    engine::Log::SetStderrEnabled(false);
    engine::Assets::SetRoot(CATLINE_ASSETS);
    catline::RefDataMgr::LoadGeneric(catline::RefUnits::cacheMap);
}

void BM_ACNumLarge(benchmark::State& state) {
    // Called ahead of the timed loop, so reading the table is not measured.
    LoadUnits();
    const catline::ToolMgr& tools = catline::ToolMgr::Instance();
    double value = 1.2345678e30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools.ACNum(value));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ACNumLarge);

void BM_ACNumSmall(benchmark::State& state) {
    LoadUnits();
    const catline::ToolMgr& tools = catline::ToolMgr::Instance();
    double value = 987.6;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(tools.ACNum(value, true));
    }
}
BENCHMARK(BM_ACNumSmall);

// Needs no LoadUnits call, since it goes straight to FormatFixed without the units table.
void BM_FormatFixedTwoDecimals(benchmark::State& state) {
    double value = 123.456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catline::FormatFixed(value, 2));
    }
}
BENCHMARK(BM_FormatFixedTwoDecimals);

}  // namespace
