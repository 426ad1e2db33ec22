// The prize wheel mid-turn at 540 x 960 in software: the wheel alone, the spin window's whole
// layer (with its panel, buttons and dimming mask) drawn while the wheel turns, and the whole
// frame with the station and the HUD under it.
#include <benchmark/benchmark.h>

#include <memory>

#include "RunningGame.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/Image.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "ui/spin/SpinWindow.h"

namespace {

using namespace catline;

// A game in Main with the spin window open; ad-skip tickets pay every spin, so the wheel can
// be set turning again as soon as it stops.
struct SpinningGame : bench::RunningGame {
    SpinWindow* wheel = nullptr;
    SpinningGame() : RunningGame(1) {
        CurrencyMgr::Instance().SetNotAdsTicket(1000000);
        WindowMgr::Instance().OpenWindow("SpinWindow");
        for (int i = 0; i < 30; ++i) host->Step();
        wheel = SpinWindow::Instance();
    }
    void KeepTurning() {
        if (!wheel->IsTurning()) wheel->OnSpinClick();
    }
};

// Arg 0: the window's whole layer with its dimming mask. Arg 1: the wheel alone (rim, face,
// prizes, hub, pointer), the window's panel, title, buttons and the mask left out. Arg 2: an
// empty list, what clearing and presenting the 540 x 960 target costs by itself.
void BM_SpinWheelLayerMidTurnSoftware(benchmark::State& state) {
    SpinningGame game;
    if (state.range(0) == 1) {
        engine::Transform& bg = *game.wheel->transform().Find("Root/BG");
        for (const char* part : {"title", "txtTip", "btnHire", "btnClose"}) {
            bg.Find(part)->gameObject().SetActive(false);
        }
        bg.gameObject().GetComponent<engine::Image>()->color.a = 0.0f;
        if (game.wheel->mask) game.wheel->mask->ItemGO->SetActive(false);
        game.host->Step();
    }
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    engine::Canvas* layer = engine::CanvasOf(game.wheel->gameObject());
    if (!layer) {
        state.SkipWithError("the spin window has no canvas");
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        game.KeepTurning();
        game.host->Step();
        state.ResumeTiming();
        list.Reset(540, 960);
        if (state.range(0) != 2) layer->Emit(list);
        renderer->Draw(list);
    }
}
BENCHMARK(BM_SpinWheelLayerMidTurnSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SpinWheelWholeFrameSoftware(benchmark::State& state) {
    SpinningGame game;
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    game.host->SetRenderer(renderer.get());
    for (int i = 0; i < 10; ++i) game.host->Step();  // text surfaces made once, then cached
    for (auto _ : state) {
        game.KeepTurning();
        game.host->Step();
    }
    game.host->SetRenderer(nullptr);
}
BENCHMARK(BM_SpinWheelWholeFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
