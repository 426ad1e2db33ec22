// The main HUD over the running game: its reaction to a GoldChange (bar, research rows when the
// research window is open, badges), a whole frame drawn by the software renderer at 540 x 960,
// and opening the research window.
#include <benchmark/benchmark.h>

#include <memory>

#include "RunningGame.h"
#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"

namespace {

using namespace catline;

// A game in Main with the first two carriages earning and the HUD revealed.
using bench::RunningGame;

void BM_HudGoldChange(benchmark::State& state) {
    RunningGame game;
    if (state.range(0) == 1) {
        WindowMgr::Instance().OpenWindow("UpgradeWindow");
        for (int i = 0; i < 30; ++i) game.host->Step();
    }
    double balance = CurrencyMgr::Instance().Gold();
    for (auto _ : state) {
        balance += 1.0;
        Send::SendMsg(SendType::GoldChange, {1.0, balance});
    }
    state.SetLabel(state.range(0) == 1 ? "research window open" : "HUD only");
}
BENCHMARK(BM_HudGoldChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HudFrameSoftware(benchmark::State& state) {
    RunningGame game;
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    game.host->SetRenderer(renderer.get());
    for (int i = 0; i < 10; ++i) game.host->Step();  // text surfaces made once, then cached
    for (auto _ : state) game.host->Step();
    game.host->SetRenderer(nullptr);
}
BENCHMARK(BM_HudFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_OpenResearchWindow(benchmark::State& state) {
    RunningGame game;
    WindowMgr& windows = WindowMgr::Instance();
    // The first opening builds the window from its layout; later ones reuse it, as in play.
    windows.OpenWindow("UpgradeWindow");
    game.host->Step();
    for (auto _ : state) {
        state.PauseTiming();
        windows.CloseWindow("UpgradeWindow");
        for (int i = 0; i < 30; ++i) game.host->Step();
        state.ResumeTiming();
        windows.OpenWindow("UpgradeWindow");
        game.host->Step();
    }
}
BENCHMARK(BM_OpenResearchWindow)->Unit(benchmark::kMillisecond);

void BM_OpenResearchWindowFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RunningGame game;
        state.ResumeTiming();
        WindowMgr::Instance().OpenWindow("UpgradeWindow");
        game.host->Step();
        state.PauseTiming();
        game.host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenResearchWindowFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
