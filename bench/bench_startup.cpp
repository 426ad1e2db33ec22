// Headless start-up: from nothing to the first frame in Main, with the shipped tables.
#include <benchmark/benchmark.h>

#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "framework/state/GameStateMgr.h"
#include "support/BuildPaths.h"

namespace {

void BM_HeadlessStartUpToMain(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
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
BENCHMARK(BM_HeadlessStartUpToMain)->Unit(benchmark::kMillisecond);

}  // namespace
