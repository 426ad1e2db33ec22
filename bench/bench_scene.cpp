// The station scene: drawing a real full first line (ten carriages, every seat row, cats
// boarding; about 5,000 triangles drawn of 10,000 submitted) at 540 x 960, the scene alone
// and with the interface over it, the camera at the front and at the far end; the scene
// pass's cull and sort of 8,000 triangles; loading and cloning a line's scene object.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "FullLine.h"
#include "app/GameHost.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScenePass.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/SceneTypes.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "support/BuildPaths.h"

namespace {

using namespace catline;

// A real full line (ten carriages, every seat row, upgraded) with cats boarding, as the frame
// benchmarks of bench_render see it.
struct Station {
    bench::FullLine line{10, 2};
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(540, 960);

    Station() {
        engine::Display::SetSize(540, 960);
        line.UntilBoarding();
    }
    GameHost& host() { return *line.host; }
    void PlaceCamera(bool farEnd) {
        CameraViewMgr& mgr = CameraViewMgr::Instance();
        mgr.targetPos = mgr.defaultPos;
        if (farEnd) mgr.targetPos.z = mgr.highest;
        for (int i = 0; i < 120; ++i) host().Step();
    }
};

// Never destroyed at exit, when the managers it reaches may already be gone.
Station& TheStation() {
    static auto* station = new Station;
    return *station;
}

void BM_StationSceneOnly(benchmark::State& state) {
    Station& s = TheStation();
    s.PlaceCamera(state.range(0) == 1);
    engine::ScenePass pass;
    engine::DrawList list;
    engine::SceneStats stats;
    for (auto _ : state) {
        list.Reset(540, 960);
        stats = pass.Build(s.host().scene(), list);
        s.renderer->Draw(list);
    }
    state.counters["triangles"] = stats.triangles;
    state.counters["objects"] = stats.objects;
    state.counters["culled"] = stats.culledObjects;
    state.counters["cats"] = s.line.View().LiveCats();
}
BENCHMARK(BM_StationSceneOnly)->Arg(0)->Arg(1)->ArgName("far")->Unit(benchmark::kMillisecond);

void BM_StationWithInterface(benchmark::State& state) {
    Station& s = TheStation();
    s.PlaceCamera(state.range(0) == 1);
    engine::DrawList list;
    for (auto _ : state) {
        s.host().BuildFrame(list);
        s.renderer->Draw(list);
    }
    state.counters["commands"] = static_cast<double>(list.cmds.size());
}
BENCHMARK(BM_StationWithInterface)->Arg(0)->Arg(1)->ArgName("far")->Unit(benchmark::kMillisecond);

// 8,000 triangles in view (667 boxes), half of them facing away: the pass without drawing.
void BM_CullAndSort8000(benchmark::State& state) {
    engine::Display::SetSize(540, 960);
    engine::Scene scene;
    engine::GameObject& cam = scene.CreateGameObject("Cam");
    cam.SetTag(engine::Camera::kMainTag);
    cam.AddComponent<engine::Camera>().SetFieldOfView(60.0f);
    const nlohmann::json parts = nlohmann::json::array(
        {{{"shape", "box"}, {"size", {0.8, 0.8, 0.8}}, {"color", "#C08040"}}});
    // A box has 12 triangles, so 667 of them make 8,004.
    for (int i = 0; i < 667; ++i) {
        engine::GameObject& box = scene.CreateGameObject("Box");
        // Since 23 * 29 = 667, each box has a column and row of its own, one unit apart, with
        // depth cycling through 30 to 36. Box 100, for example, is in column 8 and row 4, at (-3,
        // -10, 32). The varied depths give the sort something to order.
        box.transform().localPosition = {static_cast<float>(i % 23) - 11.0f,
                                         static_cast<float>(i / 23 % 29) - 14.0f,
                                         30.0f + static_cast<float>(i % 7)};
        box.transform().SetLocalEulerAngles({static_cast<float>(i * 13 % 90), 30, 0});
        box.AddComponent<engine::MeshRenderer>().Read({{"parts", parts}});
    }
    engine::ScenePass pass;
    engine::DrawList list;
    engine::SceneStats stats;
    for (auto _ : state) {
        list.Reset(540, 960);
        stats = pass.Build(scene, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Triangles kept plus those dropped as back faces, so "submitted" against "drawn" shows how
    // much the facing test removes.
    state.counters["submitted"] = stats.triangles + stats.backFaces;
    state.counters["drawn"] = stats.triangles;
}
BENCHMARK(BM_CullAndSort8000)->Unit(benchmark::kMicrosecond);

// Reading the line's template from disk and cloning it into a scene, as the pool does first.
void BM_LoadAndCloneLine(benchmark::State& state) {
    engine::Assets::SetRoot(CATLINE_ASSETS);
    RegisterSceneTypes();
    engine::Scene scene;
    for (auto _ : state) {
        // Clearing the cache makes every iteration read the template again; otherwise only the
        // first would, and the rest would measure the clone alone. It also means the template
        // pointer has to be fetched anew each time.
        engine::TemplateLoader::ClearCache();
        const engine::GameObject* templ =
            engine::TemplateLoader::Load("templates/Factory/Factory_1_1");
        engine::GameObject& line = scene.Instantiate(*templ);
        benchmark::DoNotOptimize(&line);
        state.PauseTiming();
        // The clone is destroyed off the clock, which keeps teardown out of the result and stops
        // lines from piling up in the scene.
        scene.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndCloneLine)->Unit(benchmark::kMillisecond);

// Cloning a loaded template only (the pool's later gets).
void BM_CloneLine(benchmark::State& state) {
    engine::Assets::SetRoot(CATLINE_ASSETS);
    RegisterSceneTypes();
    engine::Scene scene;
    // Loaded once, outside the timing. The loop never clears the template cache, so the pointer
    // can serve every iteration.
    const engine::GameObject* templ = engine::TemplateLoader::Load("templates/Factory/Factory_1_1");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Instantiate(*templ));
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneLine)->Unit(benchmark::kMillisecond);

}  // namespace
