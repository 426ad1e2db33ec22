// Headless start-up: from nothing to the first frame in Main, with the shipped tables; the
// check of the shipped assets against their manifest alone, and the start with it as the
// program does.
#include <benchmark/benchmark.h>

#include <string>

#include "app/AssetManifest.h"
#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "framework/state/GameStateMgr.h"
#include "support/BuildPaths.h"

namespace {

void BM_AssetCheck(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        if (!catline::AssetManifest::Verify(CATLINE_ASSETS, error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_AssetCheck)->Unit(benchmark::kMillisecond);

void StartUpToMain(benchmark::State& state, bool check) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        if (check) {
            std::string error;
            if (!catline::AssetManifest::Verify(CATLINE_ASSETS, error))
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
    engine::Log::SetStderrEnabled(true);
}
void BM_HeadlessStartUpToMain(benchmark::State& state) { StartUpToMain(state, false); }
void BM_HeadlessStartUpWithAssetCheck(benchmark::State& state) { StartUpToMain(state, true); }
BENCHMARK(BM_HeadlessStartUpToMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartUpWithAssetCheck)->Unit(benchmark::kMillisecond);

}  // namespace
