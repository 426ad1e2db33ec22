// The currency bar and the settings window from the shipped layouts: the bar brought up to
// date after a GoldChange (new label laid out in its font) and the settings window drawn at
// 540 x 960 with the software renderer. Also one interface frame with nothing changed.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/sdl/SdlFonts.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/Singleton.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/settings/SettingsMgr.h"
#include "support/BuildPaths.h"
#include "ui/UiTypes.h"
#include "ui/windows/TopDataWindow.h"

namespace {

using namespace catline;

struct Hud {
    engine::Scene scene;
    Hud() {
        SingletonRegistry::DestroyAll();
        engine::Prefs::Install(nullptr);
        engine::Display::SetSize(540, 960);
        engine::Assets::SetRoot(CATLINE_ASSETS);
        engine::Scene::SetActive(&scene);
        RegisterUiTypes();
        ObjectPool::Instance().Init();
        SettingsMgr::Instance().Init();
        CurrencyMgr::Instance().Init();
        WindowMgr::Instance().OpenWindow("TopDataWindow");
    }
    // Opens a window and lets its opening animation finish.
    void Open(const char* name) {
        WindowMgr::Instance().OpenWindow(name);
        for (int i = 0; i < 20; ++i) {
            engine::Time::BeginFrame(0.05f);
            scene.Update();
            engine::Tweener::Main().Step();
        }
    }
    ~Hud() {
        SingletonRegistry::DestroyAll();
        scene.Clear();
        engine::Scene::SetActive(nullptr);
    }
};

void BM_BarAfterGoldChange(benchmark::State& state) {
    Hud hud;
    engine::Text* cash = TopDataWindow::Instance()->txtCurrency.get();
    engine::DrawList list;
    engine::UiSystem::BuildDrawList(list);
    double gold = 123456789;
    for (auto _ : state) {
        gold += 1234567;  // every step a new text
        CurrencyMgr::Instance().SetGold(gold);
        engine::UiSystem::BuildDrawList(list);
        // The new label laid out and rasterised at its drawn size, as the renderer does.
        benchmark::DoNotOptimize(
            engine::SdlFonts::Get().RenderAndDrop(cash->text, 24, true, false, 200, cash->alignment));
    }
}
BENCHMARK(BM_BarAfterGoldChange)->Unit(benchmark::kMicrosecond);

void BM_InterfaceFrameNothingChanged(benchmark::State& state) {
    Hud hud;
    hud.Open("SettingWindow");
    engine::DrawList list;
    engine::UiSystem::BuildDrawList(list);
    for (auto _ : state) {
        engine::UiSystem::ProcessInput();
        engine::UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
}
BENCHMARK(BM_InterfaceFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_SettingWindowSoftware(benchmark::State& state) {
    Hud hud;
    hud.Open("SettingWindow");
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    engine::DrawList list;
    engine::UiSystem::BuildDrawList(list);
    renderer->Draw(list);  // textures and labels made once
    for (auto _ : state) {
        engine::UiSystem::BuildDrawList(list);
        renderer->Draw(list);
    }
    state.counters["commands"] = static_cast<double>(list.cmds.size());
}
BENCHMARK(BM_SettingWindowSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
