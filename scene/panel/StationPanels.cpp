#include "scene/panel/StationPanels.h"

#include "engine/core/GameObject.h"
#include "framework/bus/Send.h"
#include "model/factory/FactoryInfo.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FactoryUI.h"
#include "scene/panel/FloorUI.h"

namespace catline {
namespace {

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
    if (on == registered_) return;
    registered_ = on;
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
        const int slot = floor->GetFloorID();
        engine::Transform* carriage = slot >= 1 && slot <= kSlots
                                          ? root.Find("Room/Carriage_" + std::to_string(slot))
                                          : nullptr;
        if (!carriage) continue;
        auto& panels = carriages_[static_cast<size_t>(slot - 1)];
        panels = std::make_unique<CarriagePanels>(carriage->gameObject());
        FloorInfo* bought = floor.get();
        std::function<void()> sitBought;
        if (onSitBought) sitBought = [onSitBought, bought] { onSitBought(bought); };
        panels->SetData(bought, std::move(sitBought));
    }
    Register(true);
}

void StationPanels::Detach() {
    Register(false);
    factoryUI_.reset();
    for (auto& c : carriages_) c.reset();
    line_ = nullptr;
    info_ = nullptr;
}

void StationPanels::Refresh() {
    if (factoryUI_) {
        factoryUI_->RefreshUI();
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
    if (!goldChanged_) return;
    goldChanged_ = false;
    for (auto& c : carriages_) {
        if (c) c->RefreshUI();
    }
}

void StationPanels::OnSitView(MsgArgs /*args*/) {
    for (auto& c : carriages_) {
        if (c) c->RefreshCanUseSitCount();
    }
}

void StationPanels::OnUnlockTime(MsgArgs /*args*/) {
    if (factoryUI_) factoryUI_->RefreshUnlock();
}

void StationPanels::OnCloseFloorUI(MsgArgs /*args*/) {
    for (auto& c : carriages_) {
        if (c) c->CloseUI();
    }
}

void StationPanels::OnFloorEarnCoin(MsgArgs args) {
    if (args.size() < 2 || args[0].kind() != MsgKind::Int || args[1].kind() != MsgKind::Double) {
        return;
    }
    const int id = args[0].AsInt();
    for (auto& c : carriages_) {
        const FloorInfo* f = c ? c->floorInfo() : nullptr;
        if (f && f->GetRefFloor() && f->GetRefFloor()->FloorID == id)
            c->ShowEarn(args[1].AsDouble());
    }
}

}  // namespace catline
