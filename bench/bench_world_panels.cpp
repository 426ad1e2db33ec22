// Panels in the scene: a whole frame at 540 x 960 in the software renderer (line 1 with ten
// carriages and cats, the line panel, every seat-row bubble, an open carriage panel, 100
// floating earning texts, and the main screen over it all), and one tap resolved through the
// interface, the panels and the colliders.
#include <benchmark/benchmark.h>

#include "app/GameHost.h"
#include "engine/camera/Camera.h"
#include "engine/physics/ColliderInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/fx/FxEarnProxy.h"
#include "scene/fx/FxMgr.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FloorUI.h"
#include "scene/panel/StationPanels.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"

namespace {

using namespace catline;

struct PanelStation {
    GameHost host{GameConfig{}};
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(540, 960);

    PanelStation() {
        engine::Display::SetSize(540, 960);
        host.Boot();
        host.UpdateUntil(600, [] { return GameStateMgr::Instance().curState == GameState::Main; });
        host.RunSeconds(1.0);
        FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
        for (const auto& floor : line->FloorDic()) {
            floor->State = FloorState::Unlock;
            floor->SetLevel(3);
        }
        // Affordable seat rows: every carriage shows its bubble.
        CurrencyMgr::Instance().SetGold(1e12);
        Send::SendMsg(SendType::FloorUnlock);
        if (CarriagePanels* c = StationPanels::Instance().Carriage(1)) c->OnPointDown();
        host.Step();
    }
    // `count` earning texts over the carriages on screen, in the middle of their lives.
    void Texts(int count) {
        engine::Transform* room = FactoryViewMgr::Instance().CurrentView()->ItemGO->transform().Find("Room");
        for (int i = 0; i < count; ++i) {
            engine::Transform* car = room->GetChild(i % 3);
            const engine::Vec3 at =
                car->TransformPoint({-1.5f + 0.3f * static_cast<float>(i % 11), 1.5f,
                                     -3.0f + 0.6f * static_cast<float>(i / 11)});
            FxMgr::Instance().FlyText(1000.0 * (i + 1), at);
        }
        for (int i = 0; i < 30; ++i) host.Step();  // half a second in
    }
};

PanelStation& TheStation() {
    static PanelStation station;
    return station;
}

void BM_FrameWithPanelsAndTexts(benchmark::State& state) {
    PanelStation& s = TheStation();
    const int wanted = static_cast<int>(state.range(0));
    if (FxLifeProxy::InUseCount() < wanted) s.Texts(wanted - FxLifeProxy::InUseCount());
    engine::DrawList list;
    const bool draw = state.range(1) == 1;
    for (auto _ : state) {
        s.host.BuildFrame(list);
        if (draw) s.renderer->Draw(list);
    }
    state.counters["texts"] = FxLifeProxy::InUseCount();
    state.counters["panels"] = static_cast<double>(engine::WorldCanvas::FarToNear().size());
    state.counters["commands"] = static_cast<double>(list.cmds.size());
}
// draw:0 builds the frame's list only (layout, projection, scene pass).
BENCHMARK(BM_FrameWithPanelsAndTexts)
    ->Args({0, 1})
    ->Args({100, 1})
    ->Args({100, 0})
    ->ArgNames({"texts", "draw"})
    ->Unit(benchmark::kMillisecond);

// A tap: the interface's hit test over the screen canvases and the panels, then the scene's
// colliders when nothing of the interface is under it: on the settings button, on the open carriage
// panel, and on the ground.
void BM_TapResolve(benchmark::State& state) {
    PanelStation& s = TheStation();
    engine::UiSystem::RebuildAll();
    engine::Vec2 point{503, 960 - 34};  // the settings button
    if (state.range(0) == 1) {
        const FloorUI* ui = StationPanels::Instance().Carriage(1)->floorUI();
        const engine::Vec3 p = engine::Camera::Main(&s.host.scene())
                                   ->WorldToScreenPoint(ui->itemGo()->transform().position());
        point = {p.x, p.y};
    } else if (state.range(0) == 2) {
        point = {500, 960 - 560};  // meadow
    }
    int ui = 0, colliders = 0;
    for (auto _ : state) {
        engine::RaycastResult hit;
        if (engine::EventSystem::RaycastAll(point, hit)) {
            ++ui;
        } else if (engine::ColliderInput::ColliderAt(point)) {
            ++colliders;
        }
    }
    state.counters["colliders"] = static_cast<double>(engine::Physics::ColliderCount());
    state.counters["ui"] = ui > 0;
    state.counters["collider"] = colliders > 0;
}
BENCHMARK(BM_TapResolve)->Arg(0)->Arg(1)->Arg(2)->ArgName("target")->Unit(benchmark::kMicrosecond);

}  // namespace
