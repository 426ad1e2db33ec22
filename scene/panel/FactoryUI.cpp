/*
 * Keeps one line's unlock offer in step with its model. SetData binds a FactoryInfo; RefreshUI
 * asks it for the floor on offer, moves the panel over that slot and picks a look from the floor's
 * state. FloorInfo_ is the state the methods share: IsCanRefresh sets it and the refreshes and
 * clicks read it, so RefreshUI comes first in SetData. Clicks change the model, and the panel
 * takes its new look when RefreshUI is next called. Cash changes arrive over the bus and touch
 * just the button colours and animation.
 */
#include "scene/panel/FactoryUI.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/Util.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/PanelLayout.h"
#include "services/ads/MyAdManager.h"

namespace catline {
namespace {

void Listen(const engine::Weak<engine::Button>& button, std::function<void()> fn) {
    if (engine::Button* b = button.get()) b->AddListener(std::move(fn));
}

void Forget(const engine::Weak<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->RemoveAllListeners();
}

void SetCost(engine::Text* label, double cost) {
    if (cost == 0) {
        Util::SetText(label, "Free");
    } else {
        Util::SetTextFormat(label, "{0}", {ToolMgr::Instance().ACNum(cost)});
    }
}

std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

FactoryUI::FactoryUI(engine::GameObject& itemGo) : ItemGO(&itemGo) {
    PanelLayout::Build(itemGo, "FactoryUI");
    using P = PanelLayout;
    // Read before PlaceAtSlot ever moves the panel: it supplies the height at each slot, and the
    // whole position when the slot object is not found.
    rest_ = itemGo.transform().localPosition;
    Lock = P::Child(itemGo, "Lock");
    txtCost = P::Get<engine::Text>(itemGo, "Lock/btnUpgrade/Text");
    btnUnlock = P::Get<engine::Button>(itemGo, "Lock/btnUpgrade");
    imgUnlock = P::Get<engine::Image>(itemGo, "Lock/btnUpgrade");
    if (engine::Button* b = btnUnlock.get())
        animUnlock = b->gameObject().GetComponent<engine::Animator>();
    guideGo = P::Child(itemGo, "Lock/btnUpgrade/Guide");
    TimeLock = P::Child(itemGo, "TimeLock");
    BuildingPermit = P::Child(itemGo, "TimeLock/BuildingPermit");
    if (engine::GameObject* permit = BuildingPermit.get()) {
        txtBuildingCost = P::Get<engine::Text>(*permit, "btnUpgrade/Text");
        btnBuilding = P::Get<engine::Button>(*permit, "btnUpgrade");
        imgBuilding = P::Get<engine::Image>(*permit, "btnUpgrade");
        if (engine::Button* b = btnBuilding.get()) {
            animBuildingUnlock = b->gameObject().GetComponent<engine::Animator>();
        }
    }
    BuildingPermitPending = P::Child(itemGo, "TimeLock/BuildingPermitPending");
    if (engine::GameObject* pending = BuildingPermitPending.get()) {
        txtTime = P::Get<engine::Text>(*pending, "TextTime");
        txtSkipCost = P::Get<engine::Text>(*pending, "btnDiamond/Text");
        btnSkip = P::Get<engine::Button>(*pending, "btnDiamond");
        btnAD = P::Get<engine::Button>(*pending, "btnSkip");
    }
    Listen(btnUnlock, [this] { OnUnlockClick(); });
    Listen(btnBuilding, [this] { OnBuildingUnlockClick(); });
    Listen(btnSkip, [this] { OnSkipClick(); });
    Listen(btnAD, [this] { OnADClick(); });
    PanelLayout::Show(ItemGO, false);
}

FactoryUI::~FactoryUI() {
    // Goes first so that the bus no longer holds a callback into this object. The click lambdas
    // capture `this` too, so they are then taken off the buttons, which may outlive it.
    ClearData();
    for (const auto* b : {&btnUnlock, &btnBuilding, &btnSkip, &btnAD}) Forget(*b);
}

void FactoryUI::SetData(const FactoryInfo* factoryInfo, engine::Transform* room) {
    FactoryInfo_ = factoryInfo;
    room_ = room ? &room->gameObject() : nullptr;
    PanelLayout::Show(ItemGO, true);
    RefreshUI();
    RefreshAnim();
    RefreshGuide();
    // SetData can be called again for another line; the flag keeps the panel from registering for
    // cash changes twice.
    if (!registered_) {
        Send::RegisterMsg(SendType::GoldChange,
                          BroadcastCallBack::Of<&FactoryUI::OnGoldChange>(this));
        registered_ = true;
    }
}

void FactoryUI::ClearData() {
    if (registered_) {
        Send::UnregisterMsg(SendType::GoldChange,
                            BroadcastCallBack::Of<&FactoryUI::OnGoldChange>(this));
        registered_ = false;
    }
    FactoryInfo_ = nullptr;
    FloorInfo_ = nullptr;
    PanelLayout::Show(ItemGO, false);
}

void FactoryUI::OnGoldChange(MsgArgs /*args*/) { RefreshAnim(); }

// More than a test: it fetches the floor on offer into FloorInfo_ and recolours the buttons. False
// means that no line is bound or that the line has no floor left, and RefreshUI hides the panel
// for both.
bool FactoryUI::IsCanRefresh() {
    if (!FactoryInfo_) {
        engine::Log::Error("FactoryInfo is null!");
        FloorInfo_ = nullptr;
        return false;
    }
    FloorInfo_ = FactoryInfo_->GetLastFloor(false);
    RefreshAnim();
    return FloorInfo_ != nullptr;
}

void FactoryUI::PlaceAtSlot(int slot) {
    engine::GameObject* item = ItemGO.get();
    if (!item) return;
    // Over the slot the carriage will take (the locomotive waits there), at the panel's own
    // height. Without the slot object, the panel stays where the line put it.
    engine::Vec3 p = rest_;
    engine::GameObject* room = room_.get();
    const engine::Transform* carriage =
        room ? room->transform().Find("Carriage_" + std::to_string(slot)) : nullptr;
    const engine::Transform* parent = item->transform().parent();
    if (carriage && parent) {
        // localPosition is relative to the parent, so the carriage's world position is first taken
        // into the parent's space.
        const engine::Vec3 local = parent->InverseTransformPoint(carriage->position());
        p.x = local.x;
        p.z = local.z;
    }
    item->transform().localPosition = p;
}

void FactoryUI::RefreshUI() {
    if (!IsCanRefresh()) {
        PanelLayout::Show(ItemGO, false);
        return;
    }
    // The panel has to be active before RefreshUnlock below, which returns at once on an inactive
    // one.
    PanelLayout::Show(ItemGO, FactoryInfo_ != nullptr);
    FloorInfo& f = *FloorInfo_;
    int slot = f.GetFloorID();
    if (slot <= 0) slot = FloorInfo::MAX_FLOOR_COUNT;
    PlaceAtSlot(slot);
    bool timeLock = false;
    // A running countdown takes the TimeLock branch. So does a locked floor that has a wait, say
    // TotalUnlockTime 30, to offer its permit; with a wait of 0 the plain Lock branch shows.
    if (f.State == FloorState::WaitCutDown) {
        timeLock = true;
    } else {
        SetCost(txtCost.get(), f.GetUnlockCost());
        timeLock = f.TotalUnlockTime > 0 && f.State == FloorState::Lock;
    }
    PanelLayout::Show(Lock, !timeLock);
    PanelLayout::Show(TimeLock, timeLock);
    if (timeLock) RefreshUnlock();
}

// Fills the TimeLock branch but does not choose between it and Lock, so a countdown tick can call
// it without a full RefreshUI. It works on the floor that the last RefreshUI found.
void FactoryUI::RefreshUnlock() {
    const engine::GameObject* item = ItemGO.get();
    if (!item || !item->activeSelf() || !FloorInfo_) return;
    FloorInfo& f = *FloorInfo_;
    const bool waiting = f.State == FloorState::WaitCutDown;
    PanelLayout::Show(BuildingPermit, !waiting);
    PanelLayout::Show(BuildingPermitPending, waiting);
    if (!waiting) {
        SetCost(txtBuildingCost.get(), f.GetUnlockCost());
        return;
    }
    // TotalUnlockTime counts minutes, hence the 60. At progress 0.25 of 90 minutes, 0.75 * 90 * 60
    // gives 4050 seconds, shown as 1:07:30. Rounding up keeps 0:00:01 on show until the time is
    // over, and the clamp stops a progress above 1 from giving a negative clock.
    const double remaining = std::max(
        0.0, (1.0 - static_cast<double>(f.GetUnlockTimeProgress())) * f.TotalUnlockTime * 60.0);
    const auto secs = static_cast<int64_t>(std::ceil(remaining));
    Util::SetTextFormat(txtTime.get(), "{0}:{1}:{2}",
                        {secs / 3600, TwoDigits(secs / 60 % 60), TwoDigits(secs % 60)});
    Util::SetTextFormat(txtSkipCost.get(), "{0}",
                        {ToolMgr::Instance().ACNum(f.GetSkipUnlockTimeCost())});
}

void FactoryUI::RefreshAnim() {
    const bool can = FloorInfo_ && FloorInfo_->CanUnlock();
    const engine::Color tint = ToolMgr::Instance().HexToColor(can ? kAffordable : kUnaffordable);
    // Both buttons are updated, whichever branch is visible, so a switch between Lock and TimeLock
    // shows the right state at once. The flag is written on a change alone, and an animator
    // without a controller is skipped.
    for (const auto* anim : {&animUnlock, &animBuildingUnlock}) {
        engine::Animator* a = anim->get();
        if (a && a->controller() && a->GetBool("Scale") != can) a->SetBool("Scale", can);
    }
    for (const auto* img : {&imgUnlock, &imgBuilding}) {
        if (engine::Image* i = img->get()) i->color = tint;
    }
}

void FactoryUI::RefreshGuide() {
    const bool show = FactoryInfo_ && FloorInfo_ && FactoryInfo_->FactoryID == 1 &&
                      FloorInfo_->GetRefFloor() && FloorInfo_->GetRefFloor()->FloorID == 1;
    PanelLayout::Show(guideGo, show);
}

void FactoryUI::UnlockClick() {
    // Tested again at the tap, because an unaffordable button is greyed but still takes clicks.
    if (!FloorInfo_ || !FloorInfo_->CanUnlock()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much cash");
        return;
    }
    FloorInfo_->TryUnlock(false, false);
    RefreshGuide();
}

void FactoryUI::OnUnlockClick() { UnlockClick(); }
void FactoryUI::OnBuildingUnlockClick() { UnlockClick(); }

void FactoryUI::OnSkipClick() {
    if (!FloorInfo_) return;
    if (!FloorInfo_->CanSkipUnlockTime()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    FloorInfo_->TrySkipUnlockTime(UnLockType::Diamond);
}

void FactoryUI::OnADClick() {
    const RefFloor* row = FloorInfo_ ? FloorInfo_->GetRefFloor() : nullptr;
    if (!row) return;
    // The advert may end after the panel moved on, or after the lines were built anew: the
    // carriage asked for is found again by its id when it ends.
    MyAdManager::Instance().ShowRewardAD(AdType::skip_unlock_time, [id = row->FloorID] {
        // The lines are searched as they stand when the advert ends, and the first one that has
        // the id takes the skip. If none has it, nothing changes.
        for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
            if (FloorInfo* floor = line->GetFloorInfoFromID(id)) {
                floor->TrySkipUnlockTime(UnLockType::AD);
                return;
            }
        }
    });
}

bool FactoryUI::IsShown() const {
    const engine::GameObject* item = ItemGO.get();
    return item && item->activeSelf();
}

const char* FactoryUI::Mode() const {
    // The child objects keep their own active flags while the whole panel is hidden, so the panel
    // itself is tested first.
    if (!IsShown()) return "";
    if (const engine::GameObject* lock = Lock.get(); lock && lock->activeSelf()) return "Lock";
    const engine::GameObject* pending = BuildingPermitPending.get();
    return pending && pending->activeSelf() ? "BuildingPermitPending" : "BuildingPermit";
}

}  // namespace catline
