// What a running game costs its window's loop while the player watches: a minimised frame
// (stepped, not drawn), and a drawn frame at 540 x 960 and 1920 x 1080 with the software
// renderer into an offscreen surface (the window's present to the screen comes on top). The
// counters give one core's share at the loop's rates: 60 frames a second while played, 30 in
// the background or idle. The windowed program logs the same shares, measured, at quit
// ("Pace: ...").
#include <benchmark/benchmark.h>

#include <chrono>

#include "RunningGame.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace catline::bench {
namespace {

using Clock = std::chrono::steady_clock;

// One core's share, in percent, of `seconds` spent over `frames` at `fps` frames a second.
double CorePercent(double seconds, long frames, double fps) {
    return frames > 0 ? 100.0 * seconds / static_cast<double>(frames) * fps : 0.0;
}

void BM_MinimisedFrame(benchmark::State& state) {
    RunningGame game(2);
    engine::NullRenderer null;
    game.host->SetRenderer(&null);
    game.host->SetDrawing(false);
    const auto start = Clock::now();
    for (auto _ : state) game.host->Step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["drawn"] = static_cast<double>(null.frames());
    state.counters["corePercentAt60"] = CorePercent(seconds, state.iterations(), 60);
}
BENCHMARK(BM_MinimisedFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame(benchmark::State& state) {
    RunningGame game(2);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::Display::SetSize(w, h);
    auto renderer = engine::SdlRenderer::Offscreen(w, h);
    game.host->SetRenderer(renderer.get());
    for (int i = 0; i < 30; ++i) game.host->Step();  // the layout settles on the new size
    long drawn = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        game.host->Step();
        drawn += game.host->drewLastFrame() ? 1 : 0;
    }
    state.counters["drawnShare"] =
        state.iterations() > 0 ? static_cast<double>(drawn) / state.iterations() : 0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["corePercentAt60"] = CorePercent(seconds, state.iterations(), 60);
    state.counters["corePercentAt30"] = CorePercent(seconds, state.iterations(), 30);
}
BENCHMARK(BM_DrawnFrame)->Args({540, 960})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace catline::bench
