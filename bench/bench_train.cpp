// The train cycle headless: one frame of a full first line (ten carriages, every seat row
// bought, riders and the next stop's passengers) averaged over whole trip cycles, with the
// worst frame and the pool misses over the run; the train view's own step alone; showing a
// line the first time and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "FullLine.h"
#include "app/GameHost.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"

namespace {

using namespace catline;
using Clock = std::chrono::steady_clock;

// A booted game, its first line full and running (eight trips done), the tutorial check passed.
using bench::FullLine;

// One game at a time: the managers are process-wide. Never destroyed at exit, when the
// managers it reaches may already be gone.
std::unique_ptr<FullLine>& SharedLine() {
    static auto* line = new std::unique_ptr<FullLine>;
    return *line;
}

FullLine& TheLine() {
    if (!SharedLine()) SharedLine() = std::make_unique<FullLine>();
    return *SharedLine();
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Whole frames of the game (interface, model, train, cats, tweens, navigation), no drawing.
void BM_FullLineFrame(benchmark::State& state) {
    FullLine& line = TheLine();
    const int64_t missesBefore = ObjectPool::Instance().created;
    const int tripsBefore = line.View().Trips();
    double worst = 0.0;
    int frames = 0;
    const uint64_t stampBefore = engine::HierarchyStamp::Current();
    // The worst frame apart from those that had to make a new cat (a pool miss clones a template).
    double worstWithoutMiss = 0.0;
    // The worst frame in this thread's own CPU time: a frame the machine took the core away
    // from does not count it (a virtual machine's stolen time may still).
    double worstCpu = 0.0;
    for (auto _ : state) {
        const int64_t created = ObjectPool::Instance().created;
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadMicros();
        line.host->Step();
        const double took = Micros(Clock::now() - start);
        worstCpu = std::max(worstCpu, ThreadMicros() - cpuStart);
        worst = std::max(worst, took);
        if (ObjectPool::Instance().created == created)
            worstWithoutMiss = std::max(worstWithoutMiss, took);
        ++frames;
    }
    state.counters["worst_us"] = worst;
    state.counters["worst_no_miss_us"] = worstWithoutMiss;
    state.counters["worst_cpu_us"] = worstCpu;
    state.counters["frames"] = frames;
    state.counters["stamps_per_frame"] =
        static_cast<double>(engine::HierarchyStamp::Current() - stampBefore) / frames;
    state.counters["nav_agents"] = static_cast<double>(engine::Nav::AgentCount());
    state.counters["trips"] = line.View().Trips() - tripsBefore;
    state.counters["cats"] = line.View().LiveCats();
    state.counters["pool_misses"] =
        static_cast<double>(ObjectPool::Instance().created - missesBefore);
    const engine::Scene::StepCounts steps = line.host->scene().stepCounts();
    state.counters["behaviours"] = static_cast<double>(steps.behaviours);
    state.counters["updating"] = static_cast<double>(steps.update);
    state.counters["late_updating"] = static_cast<double>(steps.lateUpdate);
    state.counters["colliders"] = static_cast<double>(engine::Physics::ColliderCount());
}
// Three full trip cycles of frames, about 150 s each at 60 frames a second.
BENCHMARK(BM_FullLineFrame)->Iterations(27000)->Unit(benchmark::kMicrosecond);

// The first hour of a full line, counted from the first frame after it is bought: nothing a
// trip needs (the rail, the cats' coats) may be loaded from disk mid-frame.
void BM_FirstHourWorstFrame(benchmark::State& state) {
    SharedLine().reset();
    for (auto _ : state) {
        state.PauseTiming();
        FullLine line(10, 0);
        const int64_t missesBefore = ObjectPool::Instance().created;
        state.ResumeTiming();
        double worst = 0.0, worstCpu = 0.0, total = 0.0;
        int worstFrame = 0;
        constexpr int kFrames = 60 * 3600;
        for (int frame = 0; frame < kFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadMicros();
            line.host->Step();
            const double took = Micros(Clock::now() - start);
            total += took;
            worstCpu = std::max(worstCpu, ThreadMicros() - cpuStart);
            if (took > worst) {
                worst = took;
                worstFrame = frame;
            }
        }
        state.counters["worst_us"] = worst;
        state.counters["worst_cpu_us"] = worstCpu;
        state.counters["worst_frame"] = worstFrame;
        state.counters["mean_us"] = total / kFrames;
        state.counters["trips"] = line.View().Trips();
        state.counters["pool_misses"] =
            static_cast<double>(ObjectPool::Instance().created - missesBefore);
    }
}
BENCHMARK(BM_FirstHourWorstFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The train view's own steps (train, carriages, cats) and the tween clock, per frame.
void BM_FullLineTrainStepOnly(benchmark::State& state) {
    FullLine& line = TheLine();
    FactoryViewMgr& mgr = FactoryViewMgr::Instance();
    double worst = 0.0;
    for (auto _ : state) {
        engine::Time::BeginFrame(engine::Time::kFixedStep);
        const Clock::time_point start = Clock::now();
        mgr.Update();
        engine::Tweener::Main().Step();
        mgr.LateUpdate();
        worst = std::max(worst, Micros(Clock::now() - start));
    }
    state.counters["worst_us"] = worst;
    state.counters["cats"] = line.View().LiveCats();
}
BENCHMARK(BM_FullLineTrainStepOnly)->Iterations(27000)->Unit(benchmark::kMicrosecond);

// The economy check: the cash a full first line's passengers credit over twenty trips, per
// second, against the income per second the model and the HUD show for the line; and the
// walks over those trips that only the stuck watchdog ended.
void BM_TwentyTripsEarnings(benchmark::State& state) {
    SharedLine().reset();
    for (auto _ : state) {
        FullLine line;
        const double earned = line.View().Earned();
        const double start = engine::Time::time();
        const int64_t placed = engine::Nav::WatchdogPlacements();
        line.RunTrips(20);
        // Walks the stuck watchdog had to end: a cat seen jumping to its goal. None at a
        // normal stop.
        state.counters["watchdog_placements"] =
            static_cast<double>(engine::Nav::WatchdogPlacements() - placed);
        const double seconds = engine::Time::time() - start;
        const double credited = (line.View().Earned() - earned) / seconds;
        const double model = FactoryMgr::Instance().GetCurrentFactory()->FloorsPerSecondIncome;
        state.counters["game_s"] = seconds;
        state.counters["credited_per_s"] = credited;
        state.counters["model_per_s"] = model;
        state.counters["hud_per_s"] = FactoryMgr::Instance().FactorysPerSecondIncome;
        state.counters["ratio"] = credited / model;
    }
}
BENCHMARK(BM_TwentyTripsEarnings)->Iterations(1)->Unit(benchmark::kSecond);

// Showing line 2 for the first time (its object cloned from the template, its views built),
// then stepping back to line 1 and on to line 2 again (its kept view set up afresh).
void BM_ShowLine(benchmark::State& state) {
    const bool again = state.range(0) == 1;
    SharedLine().reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto line = std::make_unique<FullLine>(1);
        if (again) {
            Send::SendMsg(SendType::NextFactory);
            Send::SendMsg(SendType::PreFactory);
        }
        state.ResumeTiming();
        Send::SendMsg(SendType::NextFactory);
        state.PauseTiming();
        if (FactoryMgr::Instance().CurFactoryID() != 2) state.SkipWithError("line 2 not shown");
        line.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowLine)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("again")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
