/*
 * Shows the current line in the scene and rebuilds what depends on its state: open carriages,
 * seated cats, locomotive, queues and panels. Init registers one handler for six messages, and
 * each of them leads to a full Refresh instead of a partial update. The line and the cats come
 * from the object pool and go back to it when replaced. Clear only drops the registrations.
 */
#include "scene/station/StationStandIn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/bus/Send.h"
#include "framework/window/ObjectPool.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/StationPanels.h"

namespace catline {
namespace {

// Init and Clear both walk this list, so what is registered and what is removed stay matched.
constexpr SendType kRefreshOn[] = {SendType::UnlockFloorSuccess, SendType::FactoryChange,
                                   SendType::RefreshFloorView,   SendType::FloorUpgrade,
                                   SendType::UnlockAllView,      SendType::RefreshFloorSitView};

// Logs a missing child and returns null, so callers still have to check.
engine::Transform* Need(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    if (!t) engine::Log::Warning("Station: " + root.Path() + " has no child " + path);
    return t;
}

}  // namespace

void StationStandIn::Init() {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return;
    if (!world_) {
        if (const engine::GameObject* base = LocalAssetMgr::Instance().Load_Template(kBaseScene)) {
            world_ = &scene->Instantiate(*base);
        }
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<&StationStandIn::OnChange>(this));
    }
    Refresh();
}

void StationStandIn::Clear() {
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&StationStandIn::OnChange>(this));
    }
}

void StationStandIn::OnChange(MsgArgs /*args*/) { Refresh(); }

void StationStandIn::Refresh() {
    // Comes first because it may replace line_, which everything below works on.
    ShowLine();
    // Cats are handed out anew on each refresh, so the previous ones go back first; otherwise
    // places would fill up twice.
    RecycleCats();
    const FactoryInfo* info = FactoryMgr::Instance().GetCurrentFactory();
    if (!line_ || !info) return;
    engine::Transform& root = line_->transform();
    engine::Transform* room = Need(root, "Room");
    const int unlocked = info->UnlockFloorCount();
    int catIndex = 0;
    for (const auto& floor : info->FloorDic()) {
        const int slot = floor->GetFloorID();  // the place in the line, 1 to 10
        // Slots count from 1 and children from 0: slot 3 is child 2. A slot without a child is
        // skipped.
        engine::Transform* carriage =
            room && slot >= 1 && slot <= room->childCount() ? room->GetChild(slot - 1) : nullptr;
        if (!carriage) continue;
        carriage->gameObject().SetActive(floor->IsUnlock());
        if (!floor->IsUnlock()) continue;
        engine::Transform* chairs = Need(*carriage, "chairs");
        if (!chairs) continue;
        // Passengers in the bought rows, one per place, coats in turn.
        for (int row = 0; row < chairs->childCount() && row < floor->SitCount(); ++row) {
            for (engine::Transform* place : chairs->GetChild(row)->children()) {
                if (place->gameObject().name() != "Sit") continue;
                // The index runs on across carriages and wraps after eight: 0 gives cat01, 7 gives
                // cat08, 8 gives cat01 again.
                const std::string coat = "cat0" + std::to_string(catIndex++ % 8 + 1);
                if (engine::GameObject* cat =
                        ObjectPool::Instance().Get("Cat", coat, place, true)) {
                    cats_.push_back(cat);
                }
            }
        }
    }
    // The locomotive stands right behind the last unlocked carriage.
    if (engine::Transform* loco = Need(root, "HeadStock")) {
        // Measured from the rest position, not the present one, so repeated refreshes do not add
        // up. With 4 unlocked it stands 6 floor heights along z from rest; with 10 it is at rest.
        loco->localPosition = headRest_ + engine::Vec3{0, 0, (10 - unlocked) * floorHeight};
    }
    if (engine::Transform* queues = Need(root, "Station/EnterLineRoot")) {
        for (int i = 0; i < queues->childCount(); ++i) {
            // Queue 0 needs one unlocked carriage, queue 1 needs three, queue 2 six. The second
            // test matters only for queue 0, whose threshold is 0.
            queues->GetChild(i)->gameObject().SetActive(unlocked >= 3 * i && unlocked > 0);
        }
    }
    StationPanels::Instance().Attach(line_, info);  // the panels over the line and its carriages
}

void StationStandIn::ShowLine() {
    const int id = FactoryMgr::Instance().CurFactoryID();
    // A line already shown is kept; if none could be loaded, the next refresh tries again.
    if (line_ && id == lineId_) return;
    if (line_) {
        // The cats sit under this line's places, so they must return to the pool before the line
        // does.
        RecycleCats();
        ObjectPool::Instance().Recycle(*line_);
        line_ = nullptr;
    }
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(id);
    std::string name = map ? map->MapName : kDefaultLine;
    line_ = ObjectPool::Instance().Get("Factory", name, true);
    // Records the wanted id even if the default line ends up shown, so the fallback is not
    // repeated on each refresh.
    lineId_ = id;
    if (!line_ && name != kDefaultLine) {
        // A map row naming a missing object: show the first line rather than nothing.
        engine::Log::Warning("Station: no scene object " + name + " for line " +
                             std::to_string(id) + ", showing " + kDefaultLine);
        name = kDefaultLine;
        line_ = ObjectPool::Instance().Get("Factory", name, true);
    }
    if (!line_) {
        engine::Log::Warning("Station: no scene object for line " + std::to_string(id));
        return;
    }
    line_->transform().SetPosition({0, 0, 0});
    // The template keeps the locomotive's rest position; the pooled copy may have moved.
    const engine::GameObject* templ = LocalAssetMgr::Instance().Load_Template("Factory/" + name);
    const engine::Transform* rest = templ ? templ->transform().Find("HeadStock") : nullptr;
    headRest_ = rest ? rest->localPosition : engine::Vec3{};
}

void StationStandIn::RecycleCats() {
    for (engine::GameObject* cat : cats_) ObjectPool::Instance().Recycle(*cat, true);
    // Emptied at once, so a second call in the same refresh recycles nothing twice.
    cats_.clear();
}

}  // namespace catline
