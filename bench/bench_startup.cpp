// Headless start-up: from nothing to the first frame in Main, with the shipped tables; the
// check of the shipped assets against their manifest alone, and the start with it as the
// program does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/AssetManifest.h"
#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "framework/state/GameStateMgr.h"
#include "support/BuildPaths.h"

namespace {

// Every file hashed (a first start, or no stamp), or most skipped by the stamp an earlier
// check wrote (each later start).
void BM_AssetCheck(benchmark::State& state) {
    const bool stamped = state.range(0) == 1;
    const std::filesystem::path stamp =
        std::filesystem::temp_directory_path() / "catline_bench_assets.stamp";
    std::filesystem::remove(stamp);
    std::string error;
    if (stamped) catline::AssetManifest::Verify(CATLINE_ASSETS, error, stamp);
    for (auto _ : state) {
        if (!catline::AssetManifest::Verify(CATLINE_ASSETS, error,
                                            stamped ? stamp : std::filesystem::path()))
            state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(stamp);
}
BENCHMARK(BM_AssetCheck)->Arg(0)->Arg(1)->ArgName("stamped")->Unit(benchmark::kMillisecond);

// With the check: every file hashed (the first start) or the stamp of an earlier start.
void StartUpToMain(benchmark::State& state, bool check, bool stamped) {
    engine::Log::SetStderrEnabled(false);
    const std::filesystem::path stamp =
        std::filesystem::temp_directory_path() / "catline_bench_start.stamp";
    std::filesystem::remove(stamp);
    for (auto _ : state) {
        if (check) {
            std::string error;
            if (!catline::AssetManifest::Verify(CATLINE_ASSETS, error,
                                                stamped ? stamp : std::filesystem::path()))
                state.SkipWithError(error.c_str());
        }
        catline::GameConfig config;
        config.assetsDir = CATLINE_ASSETS;
        catline::GameHost host(config);
        host.Boot();
        host.UpdateUntil(10000, [] {
            return catline::GameStateMgr::Instance().curState == catline::GameState::Main;
        });
        host.Step();
        benchmark::DoNotOptimize(&host);
    }
    std::filesystem::remove(stamp);
    engine::Log::SetStderrEnabled(true);
}
void BM_HeadlessStartUpToMain(benchmark::State& state) { StartUpToMain(state, false, false); }
void BM_HeadlessStartUpWithAssetCheck(benchmark::State& state) {
    StartUpToMain(state, true, state.range(0) == 1);
}
BENCHMARK(BM_HeadlessStartUpToMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartUpWithAssetCheck)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("stamped")
    ->Unit(benchmark::kMillisecond);

}  // namespace
