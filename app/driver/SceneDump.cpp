/*
 * Takes a snapshot of the station scene as one JSON object, read from the view and panel
 * singletons and from the host's scene at the moment of the call. DumpScene writes the camera and
 * the light itself, then lets the helpers add the line, the objects, the panels and the guide, and
 * ends with a trial run of the scene pass for its counts. No frame is stepped, so a command that
 * changes something must step before it dumps. A missing camera or line shows as null instead of
 * failing the dump.
 */
#include "app/driver/SceneDump.h"

#include "app/driver/SceneObjectsDump.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Light.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScenePass.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/light/LightProxy.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FactoryUI.h"
#include "scene/panel/FloorLockUIView.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/LineGuideProxy.h"
#include "scene/passenger/TicketCatView.h"

namespace catline::driver {
namespace {

// An array, so a script picks a coordinate by position: camera.position.2 is z.
Json Vec(engine::Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// The panels over the line: the line panel, the open carriage panel and the seat-row bubbles.
Json DumpPanels() {
    const StationPanels& panels = StationPanels::Instance();
    Json out = Json::object();
    Json line = nullptr;
    // A panel that exists but is hidden counts as absent, and "line" stays null.
    if (const FactoryUI* ui = panels.factoryUI(); ui && ui->IsShown()) {
        const FloorInfo* floor = ui->floorInfo();
        // Slot 0 means the panel is shown but has no floor behind it.
        line = {{"slot", floor ? floor->GetFloorID() : 0}, {"mode", ui->Mode()}};
    }
    out["line"] = std::move(line);
    const int open = panels.OpenSlot();
    // Zero or less means that no carriage panel is open, and null keeps that apart from a slot
    // number. Both branches are wrapped in Json because the two sides of ?: need a common type.
    out["open"] = open > 0 ? Json(open) : Json(nullptr);
    Json seats = Json::object();
    for (int slot = 1; slot <= StationPanels::kSlots; ++slot) {
        const CarriagePanels* c = panels.Carriage(slot);
        const FloorLockUIView* lock = c ? c->floorLockUI() : nullptr;
        // Only slots whose bubble is showing get a key, with the price as the value. With bubbles
        // on slots 2 and 3, "seatRows" has just the keys "2" and "3".
        if (lock && lock->IsShown()) seats[std::to_string(slot)] = lock->price;
    }
    out["seatRows"] = std::move(seats);
    return out;
}

// The line on screen: its train's phase and trips, its carriages and its passengers.
void DumpLine(Json& scene) {
    const FactoryView* view = FactoryViewMgr::Instance().CurrentView();
    int pooled = 0;
    for (const auto& [name, idle] : ObjectPool::Instance().poolDic) {
        // rfind with position 0 tests for a prefix: "cat01" counts, "bobcat01" does not. The idle
        // objects of every matching pool are added up.
        if (name.rfind("cat0", 0) == 0) pooled += static_cast<int>(idle.size());
    }
    // Without a current line, "carriages" and "cats" keep their shape with empty values, so a path
    // such as cats.total still resolves. The pooled count does not depend on the view and stays
    // real.
    if (!view) {
        scene["line"] = nullptr;
        scene["carriages"] = Json::object();
        scene["cats"] = {{"total", 0}, {"byState", Json::object()}, {"pooled", pooled}};
        return;
    }
    scene["line"] = {{"id", view->LineId()},
                     {"object", view->ItemGO->name()},
                     {"phase", std::string(TrainPhaseName(view->Phase()))},
                     {"speed", view->Speed},
                     {"trips", view->Trips()},
                     {"stationZ", view->stationTran->localPosition.z},
                     {"boarding", view->BoardingOpen()},
                     {"earned", view->Earned()}};
    Json carriages = Json::object();
    for (const auto& [id, floor] : view->FloorViews()) {
        // Waiting cats come from two places: the carriage's own list and the line's queues, where
        // a cat counts when its floorView is this carriage. The comparison adds 0 or 1, so 2 in
        // the list and 3 matching in the queues give 5.
        int waiting = static_cast<int>(floor->onLineCatViews.size());
        for (const auto& queue : view->CatLineViews()) {
            for (const CatView* cat : queue->catViews) waiting += cat->floorView == floor;
        }
        carriages[std::to_string(id)] = {
            {"riders", floor->onTrainCatViews.size()},
            {"seated", floor->SeatedCount()},
            {"waiting", waiting},
            {"usableSeats", floor->UsableSeats()},
            {"building", floor->FloorInfo && floor->FloorInfo->Building()}};
    }
    scene["carriages"] = std::move(carriages);
    Json byState = Json::object();
    int total = 0;
    for (const auto& cat : view->Cats()) {
        // Skipped before both counts, so "total" equals the sum of the numbers in "byState".
        if (cat->IsRecycled()) continue;
        ++total;
        const std::string name(CatStateName(cat->state));
        // The default of 0 starts a state at its first cat. States without cats have no key at
        // all.
        byState[name] = byState.value(name, 0) + 1;
    }
    scene["cats"] = {{"total", total}, {"byState", std::move(byState)}, {"pooled", pooled}};
}

// The tutorial at the first queue (done, its hint shown) and the shown ticket inspectors.
Json DumpGuide() {
    const FactoryView* view = FactoryViewMgr::Instance().CurrentView();
    Json inspectors = Json::array();
    bool hint = false;
    if (view) {
        // The hint object must exist and be active together with its parents; its own flag alone
        // is not enough.
        hint = view->lineGuideClick && view->lineGuideClick->activeInHierarchy();
        for (const auto& queue : view->CatLineViews()) {
            const TicketCatView* cat = queue->ticketCatView;
            // Hidden inspectors are left out, so a position in the array is not a queue number: if
            // the first queue's inspector is hidden, entry 0 belongs to a later queue.
            if (cat && cat->isActiveAndEnabled())
                inspectors.push_back(cat->Working() ? "working" : "dozing");
        }
    }
    // Where the hint's hand and glow are drawn, so a script can tap them there.
    Json hintRect = nullptr;
    // `hint` is true only when the view and its hint object exist, so the dereference needs no
    // check of its own.
    const auto* proxy = hint ? view->lineGuideClick->GetComponent<LineGuideProxy>() : nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    // The rectangle stays null when the hint is hidden, has no proxy, or the proxy reports no
    // screen area.
    if (proxy && proxy->ScreenRect(x, y, w, h)) hintRect = Json::array({x, y, w, h});
    return {{"done", FactoryMgr::Instance().GuideLineClick()},
            {"hint", hint},
            {"hintRect", std::move(hintRect)},
            {"inspectors", std::move(inspectors)}};
}

}  // namespace

Json DumpScene(GameHost& host) {
    Json scene = Json::object();
    const CameraViewMgr& mgr = CameraViewMgr::Instance();
    Json camera = Json::object();
    if (engine::Camera* cam = mgr.m_camera.get()) {
        camera["position"] = Vec(cam->transform().position());
        camera["fov"] = cam->fieldOfView();
        // "uiFov" is present only while both cameras exist, unlike "fov", which turns null.
        if (engine::Camera* ui = mgr.uiCamera.get()) camera["uiFov"] = ui->fieldOfView();
    } else {
        camera["position"] = nullptr;
        camera["fov"] = nullptr;
    }
    camera["target"] = Vec(mgr.targetPos);
    camera["defaultPos"] = Vec(mgr.defaultPos);
    camera["orSize"] = mgr.OrSize;
    camera["closest"] = mgr.IsClosest();
    camera["highest"] = mgr.highest;
    camera["offsetMove"] = mgr.offestMove;
    camera["isMove"] = mgr.isMove;
    scene["camera"] = std::move(camera);
    // With no main light the "light" key is missing altogether. The hour, minute, brightness and
    // clock need a LightProxy in the scene as well.
    if (const engine::Light* light = engine::Light::Main(&host.scene())) {
        scene["light"] = {{"color", {light->color.r, light->color.g, light->color.b}},
                          {"intensity", light->intensity}};
        if (const LightProxy* day = LightProxy::Find(&host.scene())) {
            scene["light"]["hour"] = day->m_gametime;
            scene["light"]["minute"] = day->minute();
            scene["light"]["brightness"] = day->brightness();
            scene["light"]["clock"] = LightProxy::ClockText(day->m_gametime, day->curTime);
        }
    }
    // Adds three keys by itself: "line", "carriages" and "cats".
    DumpLine(scene);
    scene["objects"] = DumpSceneObjects(host.scene());
    scene["panels"] = DumpPanels();
    scene["guide"] = DumpGuide();
    // What the scene pass would draw now.
    engine::DrawList list;
    // The list is local and is dropped on return; only the counts from building it are kept. It is
    // sized to the camera's pixels, so culling and clipping are counted for the current display
    // size.
    list.Reset(engine::Camera::pixelWidth(), engine::Camera::pixelHeight());
    engine::ScenePass pass;
    const engine::SceneStats stats = pass.Build(host.scene(), list);
    scene["draw"] = {{"objects", stats.objects},
                     {"culled", stats.culledObjects},
                     {"backFaces", stats.backFaces},
                     {"clipped", stats.clipped},
                     {"triangles", stats.triangles}};
    return scene;
}

}  // namespace catline::driver
