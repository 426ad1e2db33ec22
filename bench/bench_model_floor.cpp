// The carriage and line model: recomputing every carriage's figures, and one frame of the world
// manager, over 20 lines of 10 carriages each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ModelWorld.h"
#include "engine/platform/DeviceClock.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefProduct.h"

namespace {

using namespace catline;

constexpr int kLines = 20;
constexpr int kFloorsPerLine = 10;

// One world of 20 lines, every carriage at level 5; `permits` starts a countdown on every
// carriage's row instead (so each frame runs the countdown clock).
void BootTwentyLines(bool permits) {
    bench::FreshModel();
    for (int lv = 1; lv <= 25; ++lv) {
        RefProduct product;
        product.Lv = lv;
        product.Speed = 0.5f + 0.05f * static_cast<float>(lv);
        RefProduct::cacheMap.Set(lv, product);
    }
    bench::AddWorld(kLines, kFloorsPerLine, [permits](RefFloor& row) {
        row.GrindRate = 1 + row.FloorID % 3;
        row.UnlockTime = 30.0f;
        const std::string suffix =
            "_" + std::to_string(row.FloorID) + "_" + std::to_string(row.Factory);
        if (permits) {
            LocalSave::SetLong("FLOOR_UNLOCK_TIME" + suffix, engine::DeviceClock::NowUnixSeconds());
        } else {
            LocalSave::SetInt("FLOOR_LEVEL" + suffix, 5);
        }
    });
    BootModelManagers();
}

void BM_RefreshProfit20Lines(benchmark::State& state) {
    BootTwentyLines(false);
    FactoryMgr& mgr = FactoryMgr::Instance();
    for (auto _ : state) {
        mgr.RefreshProfit();
        benchmark::DoNotOptimize(mgr.FactoryDic().front()->FloorDic().front()->gain());
    }
    bench::EndModel();
}
BENCHMARK(BM_RefreshProfit20Lines)->Unit(benchmark::kMicrosecond);

void BM_FactoryMgrFrame20Lines(benchmark::State& state) {
    BootTwentyLines(state.range(0) != 0);
    FactoryMgr& mgr = FactoryMgr::Instance();
    mgr.OpenBoost();
    mgr.StartCrewMember();
    for (auto _ : state) {
        mgr.Update(1.0f / 60.0f);
        // Keep the timers running for the whole measurement.
        mgr.boostTime = 0.0f;
        mgr.crewMemberTime = 0.0f;
        benchmark::ClobberMemory();
    }
    bench::EndModel();
}
// 0: every carriage in service; 1: every carriage's 30-minute permit running.
BENCHMARK(BM_FactoryMgrFrame20Lines)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
