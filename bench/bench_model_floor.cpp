// The carriage and line model: recomputing every carriage's figures, and one frame of the world
// manager, over 20 lines of 10 carriages each.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/Singleton.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefDataMgr.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefWorld.h"
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace {

using namespace catline;

constexpr int kLines = 20;
constexpr int kFloorsPerLine = 10;

// One world of 20 lines, every carriage at level 5; `permits` starts a countdown on every
// carriage's row instead (so each frame runs the countdown clock).
void BootTwentyLines(bool permits) {
    engine::Log::SetStderrEnabled(false);
    SingletonRegistry::DestroyAll();
    RefDataMgr::ClearAll();
    engine::Prefs::Install(engine::PrefStore::InMemory());
    RefWorld world;
    world.Index = 100;
    world.WorldID = 1;
    world.StartFactory = 1;
    world.EndFactory = kLines;
    RefWorld::cacheMap.Set(world.Index, world);
    for (int lv = 1; lv <= 25; ++lv) {
        RefProduct product;
        product.Lv = lv;
        product.Speed = 0.5f + 0.05f * static_cast<float>(lv);
        RefProduct::cacheMap.Set(lv, product);
    }
    for (int line = 1; line <= kLines; ++line) {
        for (int i = 1; i <= kFloorsPerLine; ++i) {
            RefFloor row;
            row.FloorID = (line - 1) * kFloorsPerLine + i;
            row.Factory = line;
            row.GrindRate = 1 + i % 3;
            row.UnlockTime = 30.0f;
            RefFloor::cacheMap.Set(row.FloorID, row);
            const std::string suffix =
                "_" + std::to_string(row.FloorID) + "_" + std::to_string(line);
            if (permits) {
                LocalSave::SetString("FLOOR_UNLOCK_TIME" + suffix, "1700000000");
            } else {
                LocalSave::SetInt("FLOOR_LEVEL" + suffix, 5);
            }
        }
    }
    TimeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    BoostMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
}

void TearDown() {
    SingletonRegistry::DestroyAll();
    RefDataMgr::ClearAll();
    engine::Log::SetStderrEnabled(true);
}

void BM_RefreshProfit20Lines(benchmark::State& state) {
    BootTwentyLines(false);
    FactoryMgr& mgr = FactoryMgr::Instance();
    for (auto _ : state) {
        mgr.RefreshProfit();
        benchmark::DoNotOptimize(mgr.FactoryDic().front()->FloorDic().front()->gain());
    }
    TearDown();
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
    TearDown();
}
// 0: every carriage in service; 1: every carriage waiting on its permit.
BENCHMARK(BM_FactoryMgrFrame20Lines)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
