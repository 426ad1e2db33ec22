// Offline earnings on return: the absence handed to 20 lines of 10 carriages, each paid with
// three boost kinds still owed at the last save.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ModelWorld.h"
#include "engine/platform/DeviceClock.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefBoost.h"

namespace {

using namespace catline;

constexpr int64_t kNow = 1710072000;

void AddBoostRow(int index, BoostType type, float multiple) {
    RefBoost row;
    row.Index = index;
    row.BoostType = type;
    row.Multiple = multiple;
    row.Time = 600;
    RefBoost::cacheMap.Set(index, row);
}

// Twenty lines with every carriage in service at level 5, three boost kinds owed.
void BootTwentyLines() {
    bench::FreshModel();
    engine::DeviceClock::SetFixed(static_cast<double>(kNow));
    bench::AddWorld(20, 10, [](RefFloor& row) {
        LocalSave::SetInt(
            "FLOOR_LEVEL_" + std::to_string(row.FloorID) + "_" + std::to_string(row.Factory), 5);
    });
    AddBoostRow(1, BoostType::Boost_x2, 2.0f);
    AddBoostRow(2, BoostType::Boost_x4, 4.0f);
    AddBoostRow(3, BoostType::Boost_x10, 10.0f);
    const int64_t saved = kNow - 3600;
    const std::pair<const char*, int64_t> owed[] = {
        {"Boost_x2", 200}, {"Boost_x4", 100}, {"Boost_x10", 30}};
    for (const auto& [kind, seconds] : owed) {
        LocalSave::SetLong(std::string("BoostLastTime_") + kind, saved);
        LocalSave::SetLong(std::string("BoostTotalTime_") + kind, saved + seconds);
    }
    BootModelManagers();
}

void End() {
    bench::EndModel();
    engine::DeviceClock::UseSystemClock();
}

// The world manager relays the counted absence to every line; each line prices it and
// credits cash.
void BM_OfflineTimeGainTwentyLinesThreeOwedBoosts(benchmark::State& state) {
    BootTwentyLines();
    for (auto _ : state) {
        Send::SendMsg(SendType::OfflineTimeGain, {int64_t{300}});
    }
    benchmark::DoNotOptimize(CurrencyMgr::Instance().Gold());
    End();
}
BENCHMARK(BM_OfflineTimeGainTwentyLinesThreeOwedBoosts)->Unit(benchmark::kMicrosecond);

// The boost pricing of one line alone.
void BM_CountBoostRewardThreeOwedBoosts(benchmark::State& state) {
    BootTwentyLines();
    const OfflineMgr& offline = OfflineMgr::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(offline.CountBoostReward(1234.5, 300));
    }
    End();
}
BENCHMARK(BM_CountBoostRewardThreeOwedBoosts);

}  // namespace
