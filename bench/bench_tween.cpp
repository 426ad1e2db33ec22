// Per-frame cost of the tween clock and the routine host, and the cost of tween churn.
#include <benchmark/benchmark.h>

#include "engine/routine/RoutineHost.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"

namespace {

using engine::Time;

// Endless tweens so the count stays the same over the run.
void BM_TweenerStep(benchmark::State& state) {
    Time::Reset();
    engine::Tweener tweener;
    float sink = 0.0f;
    for (int64_t i = 0; i < state.range(0); ++i) {
        tweener
            .To(0.0f, 1.0f, 0.5f + 0.001f * static_cast<float>(i), [&sink](float v) { sink += v; })
            .SetEase(i % 2 ? engine::Ease::OutQuad : engine::Ease::OutElastic)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        Time::BeginFrame(Time::kFixedStep);
        tweener.Step();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Time::Reset();
}
BENCHMARK(BM_TweenerStep)->Arg(100)->Arg(1000)->Arg(10000);

// Delayed calls started and finished every frame, as cats start their timers.
void BM_TweenerChurn(benchmark::State& state) {
    Time::Reset();
    engine::Tweener tweener;
    int fired = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i)
            tweener.DelayedCall(0.0f, [&fired] { ++fired; });
        Time::BeginFrame(Time::kFixedStep);
        tweener.Step();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Time::Reset();
}
BENCHMARK(BM_TweenerChurn)->Arg(100)->Arg(1000);

engine::Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

engine::Routine Sleeper() {
    for (;;) co_await engine::WaitSeconds{3600.0f};
}

// Half the routines resume every frame, half only check a time wait.
void BM_RoutineHostStep(benchmark::State& state) {
    Time::Reset();
    engine::RoutineHost host;
    int ticks = 0;
    for (int64_t i = 0; i < state.range(0); ++i) host.Start(i % 2 ? Forever(&ticks) : Sleeper());
    for (auto _ : state) {
        Time::BeginFrame(Time::kFixedStep);
        host.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Time::Reset();
}
BENCHMARK(BM_RoutineHostStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
