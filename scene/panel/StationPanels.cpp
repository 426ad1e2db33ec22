/*
 * Owns the panels of the line on screen and passes bus messages on to them. Attach builds one
 * FactoryUI and a CarriagePanels for each slot found, then registers the handlers; Detach undoes
 * this in the opposite order. Model changes redraw the panels at once, while cash changes set a
 * flag that LateUpdate settles once a frame. LateUpdate also publishes the screen areas that
 * canvases must keep out of, under separate source numbers for markers, big panels and each
 * seat-row bubble.
 */
#include "scene/panel/StationPanels.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/bus/Send.h"
#include "model/factory/FactoryInfo.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FactoryUI.h"
#include "scene/panel/FloorLockUIView.h"
#include "scene/panel/FloorUI.h"

namespace catline {
namespace {

// Messages that lead to a full Refresh. The ones with a cheaper or different response are bound
// one by one in Register.
constexpr SendType kPanelRefreshOn[] = {
    SendType::UnlockFloorSuccess, SendType::FloorUnlock, SendType::RefreshFloorView,
    SendType::FloorUpgrade, SendType::UnlockAllView, SendType::BuildFloor,
    SendType::FloorPrestigeUpgrade, SendType::ResearchRefresh, SendType::RefreshAllFloorGain,
    // A CEO's skills change the seat-row prices.
    SendType::CEOUpgrade,
    // Every figure on the panels follows the number format at once.
    SendType::NotationChange};

}  // namespace

StationPanels::StationPanels() = default;
StationPanels::~StationPanels() { Detach(); }

void StationPanels::Register(bool on) {
    // Makes repeated calls harmless: Detach runs in the destructor and at the start of each new
    // Attach, often with nothing registered.
    if (on == registered_) return;
    registered_ = on;
    // One helper serves both directions, so the same pairs of message and callback are removed as
    // were added. A binding added below needs no second entry for removal.
    auto bind = [on](SendType type, BroadcastCallBack cb) {
        if (on) {
            Send::RegisterMsg(type, cb);
        } else {
            Send::UnregisterMsg(type, cb);
        }
    };
    for (SendType type : kPanelRefreshOn)
        bind(type, BroadcastCallBack::Of<&StationPanels::OnRefresh>(this));
    bind(SendType::GoldChange, BroadcastCallBack::Of<&StationPanels::OnGold>(this));
    bind(SendType::RefreshFloorSitView, BroadcastCallBack::Of<&StationPanels::OnSitView>(this));
    bind(SendType::CheckUnlockTimeChange,
         BroadcastCallBack::Of<&StationPanels::OnUnlockTime>(this));
    bind(SendType::CloseFloorUI, BroadcastCallBack::Of<&StationPanels::OnCloseFloorUI>(this));
    bind(SendType::FloorEarnCoin, BroadcastCallBack::Of<&StationPanels::OnFloorEarnCoin>(this));
}

void StationPanels::Attach(engine::GameObject* line, const FactoryInfo* info,
                           SitBought onSitBought) {
    // The same line and info get a redraw, not a rebuild, so an open panel stays open and the
    // first onSitBought stays in use. If the line object was destroyed, line_ gives null and the
    // panels are built anew.
    if (line && line == line_.get() && info == info_) {
        Refresh();
        return;
    }
    Detach();
    if (!line || !info) return;
    line_ = line;
    info_ = info;
    engine::Transform& root = line->transform();
    if (engine::Transform* ui = root.Find("FactoryUI")) {
        factoryUI_ = std::make_unique<FactoryUI>(ui->gameObject());
        factoryUI_->SetData(info, root.Find("Room"));
    }
    for (const auto& floor : info->FloorDic()) {
        // Slots count from 1 and the array from 0: slot 3 looks for "Room/Carriage_3" and is kept
        // at index 2. A floor outside 1 to kSlots, or without a carriage object, gets no panels.
        const int slot = floor->GetFloorID();
        engine::Transform* carriage = slot >= 1 && slot <= kSlots
                                          ? root.Find("Room/Carriage_" + std::to_string(slot))
                                          : nullptr;
        if (!carriage) continue;
        auto& panels = carriages_[static_cast<size_t>(slot - 1)];
        panels = std::make_unique<CarriagePanels>(carriage->gameObject());
        // The lambda keeps this plain pointer, not the loop's reference, which ends with the
        // iteration. The floor has to outlive the panels.
        FloorInfo* bought = floor.get();
        std::function<void()> sitBought;
        if (onSitBought) sitBought = [onSitBought, bought] { onSitBought(bought); };
        panels->SetData(bought, std::move(sitBought));
    }
    // Comes last, so that no message reaches a half-built set of panels.
    Register(true);
}

void StationPanels::Detach() {
    // Callbacks go first, so that none arrives while the panels are being destroyed. The keep-out
    // areas are set to empty because WorldCanvas holds them outside this object, and they would go
    // on pushing canvases away from panels that are gone.
    Register(false);
    engine::WorldCanvas::SetKeepOut(kMarkerSource, {});
    engine::WorldCanvas::SetKeepOut(kPanelSource, {});
    for (int slot = 1; slot <= kSlots; ++slot)
        engine::WorldCanvas::SetKeepOut(kBubbleSource + slot, {});
    factoryUI_.reset();
    for (auto& c : carriages_) c.reset();
    line_ = nullptr;
    info_ = nullptr;
}

void StationPanels::Refresh() {
    if (factoryUI_) {
        factoryUI_->RefreshUI();
        // FactoryUI::RefreshUI may move on to another floor but leaves the guide as it was, so the
        // guide is updated after it.
        factoryUI_->RefreshGuide();
    }
    for (auto& c : carriages_) {
        if (!c) continue;
        c->RefreshCanUseSitCount();
        c->RefreshUI();
    }
}

CarriagePanels* StationPanels::Carriage(int slot) const {
    return slot >= 1 && slot <= kSlots ? carriages_[static_cast<size_t>(slot - 1)].get() : nullptr;
}

int StationPanels::OpenSlot() const {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const CarriagePanels* c = Carriage(slot);
        if (c && c->floorUI() && c->floorUI()->IsShown()) return slot;
    }
    return 0;
}

void StationPanels::OnRefresh(MsgArgs /*args*/) { Refresh(); }

// A stop's fares change the cash many times in one frame; the panels follow once, at its end.
void StationPanels::OnGold(MsgArgs /*args*/) { goldChanged_ = true; }

void StationPanels::LateUpdate() {
    PublishMarkers();
    if (!goldChanged_) return;
    // Cleared before the loop, so a cash change sent during the refresh is kept for the next
    // frame. FactoryUI is not in the loop, as it listens to GoldChange itself.
    goldChanged_ = false;
    for (auto& c : carriages_) {
        if (c) c->RefreshUI();
    }
}

// A marker is a tap target of its own: no panel may cover it (a tap on an upgrade marker
// under a seat-row bubble bought a row).
void StationPanels::PublishMarkers() {
    std::vector<engine::PixelRect> rects;
    const engine::Camera* camera = engine::Camera::Main();
    const float h = static_cast<float>(engine::Display::height());
    for (auto& c : carriages_) {
        engine::GameObject* carriage = c ? c->carriage() : nullptr;
        engine::Transform* tips = carriage ? carriage->transform().Find("Tips") : nullptr;
        if (!camera || !tips || !tips->gameObject().activeInHierarchy()) continue;
        bool shown = false;
        for (const engine::Transform* marker : tips->children()) {
            shown = shown || marker->gameObject().activeSelf();
        }
        const auto* box = tips->gameObject().GetComponent<engine::BoxCollider>();
        if (!shown || !box) continue;
        // The bounds start inside out, so the first corner sets all four of them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        bool front = true;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose the sides. Corner 5 is binary 101, so x
            // and z take +0.5 and y takes -0.5; a box of size 2, 1, 4 centred on zero gives (1,
            // -0.5, 2).
            const engine::Vec3 local =
                box->center + engine::Vec3{(corner & 1 ? 0.5f : -0.5f) * box->size.x,
                                           (corner & 2 ? 0.5f : -0.5f) * box->size.y,
                                           (corner & 4 ? 0.5f : -0.5f) * box->size.z};
            const engine::Vec3 p = camera->WorldToScreenPoint(tips->TransformPoint(local));
            // One corner behind the camera is enough to drop the box, because its projected
            // position would spoil the bounds.
            front = front && p.z > 0;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            // Screen points count y from the bottom, keep-out rectangles from the top: on a screen
            // 1920 high, a y of 1500 becomes 420.
            y0 = std::min(y0, h - p.y);
            y1 = std::max(y1, h - p.y);
        }
        // Off the screen, or a marker right under the camera: nothing for a panel to clear.
        const float w = static_cast<float>(engine::Display::width());
        // The box must overlap the screen and be narrower than half of it. On a width of 1080, a
        // box 600 wide is left out.
        const bool seen = x1 > 0 && x0 < w && y1 > 0 && y0 < h && x1 - x0 < 0.5f * w;
        if (front && seen) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    // Published each frame even when empty, so the areas of markers that have gone are replaced.
    engine::WorldCanvas::SetKeepOut(kMarkerSource, std::move(rects));
    // The big panels, where they were drawn: the bubbles keep off them.
    std::vector<engine::PixelRect> panels;
    std::vector<engine::GameObject*> big;
    if (factoryUI_) big.push_back(factoryUI_->ItemGO.get());
    for (auto& c : carriages_) {
        if (c && c->floorUI() && c->floorUI()->IsShown()) big.push_back(c->floorUI()->itemGo());
    }
    for (engine::GameObject* object : big) {
        auto* canvas = object ? object->GetComponent<engine::WorldCanvas>() : nullptr;
        if (!canvas) continue;
        // Tags the canvas with the source its own rectangle is published under. This is done
        // before the visibility test, so a hidden panel has the tag too.
        canvas->keepOutSource = kPanelSource;
        const auto* c = object->GetComponent<engine::Canvas>();
        if (object->activeInHierarchy() && c && c->projectedVisible()) {
            panels.push_back(canvas->screenRect());
        }
    }
    engine::WorldCanvas::SetKeepOut(kPanelSource, std::move(panels));
    for (int slot = 1; slot <= kSlots; ++slot) {
        const CarriagePanels* c = Carriage(slot);
        engine::GameObject* object = c && c->floorLockUI() ? c->floorLockUI()->go.get() : nullptr;
        auto* canvas = object ? object->GetComponent<engine::WorldCanvas>() : nullptr;
        std::vector<engine::PixelRect> bubble;
        if (canvas) {
            // Each bubble has a source of its own, unlike the big panels, which share one, so
            // bubbles can be told apart from each other.
            canvas->keepOutSource = kBubbleSource + slot;
            const auto* cv = object->GetComponent<engine::Canvas>();
            if (object->activeInHierarchy() && cv && cv->projectedVisible()) {
                bubble.push_back(canvas->screenRect());
            }
        }
        engine::WorldCanvas::SetKeepOut(kBubbleSource + slot, std::move(bubble));
    }
}

void StationPanels::OnSitView(MsgArgs /*args*/) {
    for (auto& c : carriages_) {
        if (c) c->RefreshCanUseSitCount();
    }
}

void StationPanels::OnUnlockTime(MsgArgs /*args*/) {
    // Updates the permit or countdown alone; the change between Lock and TimeLock is left to
    // Refresh.
    if (factoryUI_) factoryUI_->RefreshUnlock();
}

void StationPanels::OnCloseFloorUI(MsgArgs /*args*/) {
    for (auto& c : carriages_) {
        if (c) c->CloseUI();
    }
}

void StationPanels::OnFloorEarnCoin(MsgArgs args) {
    // Expects a floor id and an amount, in that order; a message of another shape is ignored
    // before AsInt and AsDouble read it.
    if (args.size() < 2 || args[0].kind() != MsgKind::Int || args[1].kind() != MsgKind::Double) {
        return;
    }
    const int id = args[0].AsInt();
    for (auto& c : carriages_) {
        const FloorInfo* f = c ? c->floorInfo() : nullptr;
        // Compared with the FloorID of the floor's table row, not with the slot number that
        // indexes carriages_.
        if (f && f->GetRefFloor() && f->GetRefFloor()->FloorID == id)
            c->ShowEarn(args[1].AsDouble());
    }
}

}  // namespace catline
