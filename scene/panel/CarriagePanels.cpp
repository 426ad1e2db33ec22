/*
 * Ties a carriage object's child panels and tap receivers to the floor they stand for. The
 * constructor looks the children up by name; each may be absent, so the later methods check before
 * using one. SetData binds the floor, and until then taps and the bubble's refresh do nothing. A
 * tap toggles the carriage's panel, and earnings are gathered into one floating text for as long
 * as that text is fresh.
 */
#include "scene/panel/CarriagePanels.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/bus/Send.h"
#include "framework/window/WindowMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/fx/FxEarnProxy.h"
#include "scene/fx/FxMgr.h"
#include "scene/panel/ClickProxy.h"
#include "scene/panel/FloorLockUIView.h"
#include "scene/panel/FloorUI.h"
#include "scene/panel/PanelLayout.h"

namespace catline {
namespace {

// A carriage is pressed through its collider; a template without one gets one its size.
constexpr engine::Vec3 kCarriageBox{4.2f, 2.6f, 7.6f};
constexpr engine::Vec3 kTipsBox{1.2f, 1.2f, 1.2f};

// The size and centre apply only to a collider added here; one the template already has is kept as
// it is. An existing ClickProxy is likewise reused.
ClickProxy* Receiver(engine::GameObject& object, engine::Vec3 size, engine::Vec3 center) {
    if (!object.GetComponent<engine::BoxCollider>()) {
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.center = center;
    }
    ClickProxy* proxy = object.GetComponent<ClickProxy>();
    return proxy ? proxy : &object.AddComponent<ClickProxy>();
}

}  // namespace

CarriagePanels::CarriagePanels(engine::GameObject& carriage) : carriage_(&carriage) {
    if (engine::GameObject* ui = PanelLayout::Child(carriage, "productLineUI")) {
        floorUI_ = std::make_unique<FloorUI>(*ui);
    }
    if (engine::GameObject* lock = PanelLayout::Child(carriage, "LockUi")) {
        floorLockUI_ = std::make_unique<FloorLockUIView>(*lock);
    }
    // Centring the box at half its height, 1.3 of 2.6, rests its bottom on the carriage's origin.
    clickProxy_ = Receiver(carriage, kCarriageBox, {0, kCarriageBox.y * 0.5f, 0});
    if (engine::GameObject* tips = PanelLayout::Child(carriage, "Tips")) {
        tipGoClickProxy_ = Receiver(*tips, kTipsBox, {0, 0.4f, 0});
    }
    // The body takes a tap (press and release, no drag): a drag of the view may start on it.
    // The marker answers the press.
    if (ClickProxy* p = clickProxy_.get()) p->ClickAction = [this] { OnPointDown(); };
    if (ClickProxy* p = tipGoClickProxy_.get()) p->pointDown = [this] { OnPointDown(); };
}

// The handlers capture this object, while the receivers belong to scene objects that may outlive
// it. Both handlers are cleared so that a later tap cannot call into a destroyed panel set; a
// receiver already gone gives null and is skipped.
CarriagePanels::~CarriagePanels() {
    for (const auto* proxy : {&clickProxy_, &tipGoClickProxy_}) {
        if (ClickProxy* p = proxy->get()) {
            p->pointDown = nullptr;
            p->ClickAction = nullptr;
        }
    }
}

// The floor is kept as a plain pointer, so it must stay alive until ClearData or the next SetData.
void CarriagePanels::SetData(FloorInfo* floorInfo, std::function<void()> onSitBought) {
    floorInfo_ = floorInfo;
    if (floorUI_) floorUI_->SetData(floorInfo, carriage_.get());
    if (floorLockUI_) {
        floorLockUI_->onUnlockClick = std::move(onSitBought);
        floorLockUI_->SetData(floorInfo);
    }
    // Comes last because it reads the floor bound above to choose the row under the bubble.
    RefreshCanUseSitCount();
}

void CarriagePanels::ClearData() {
    floorInfo_ = nullptr;
    if (floorUI_) floorUI_->ClearData();
    if (floorLockUI_) {
        floorLockUI_->onUnlockClick = nullptr;
        floorLockUI_->info = nullptr;
        floorLockUI_->PlaceOver(nullptr);
    }
}

void CarriagePanels::OnPointDown() {
    if (!floorInfo_ || !floorUI_) return;
    // Two open windows still let the tap through; the third blocks it, for closing the panel as
    // well as for opening it.
    if (floorInfo_->Building() || WindowMgr::Instance().OpenWindowNames().size() >= 3) return;
    if (floorUI_->IsShown()) {
        floorUI_->CloseUI();
        return;
    }
    // Goes out before Show, so the broadcast meets this panel while it is still hidden; sent
    // afterwards, it could reach the panel just opened.
    Send::SendMsg(SendType::CloseFloorUI);
    floorUI_->Refresh();
    floorUI_->Show();
}

void CarriagePanels::RefreshUI() {
    if (floorUI_) floorUI_->Refresh();
    if (floorLockUI_) floorLockUI_->Refresh();
}

void CarriagePanels::RefreshIncome() {
    if (floorUI_) floorUI_->RefreshIncome();
}

void CarriagePanels::RefreshCanUseSitCount() {
    engine::GameObject* carriage = carriage_.get();
    if (!floorInfo_ || !carriage || !floorLockUI_) return;
    floorLockUI_->RefreshButton();
    // Seat rows in order, then a lavatory's hand-washing spots, bought like rows.
    std::vector<const engine::Transform*> rows;
    // The order of the two groups sets the order of purchase, as the index below runs through
    // both. A carriage lacking either group simply adds no rows for it.
    for (const char* group : {"chairs", "Handwashing"}) {
        if (const engine::Transform* g = carriage->transform().Find(group)) {
            for (const engine::Transform* row : g->children()) rows.push_back(row);
        }
    }
    // The count of bought rows is also the index of the next one: with 4 rows and 2 bought, the
    // bubble goes over rows[2], the third. At 4 there is no next row, and a negative count is
    // turned away before the cast to size_t.
    const int n = floorInfo_->SitCount();
    const bool more = n >= 0 && n < static_cast<int>(rows.size());
    floorLockUI_->PlaceOver(more ? rows[static_cast<size_t>(n)] : nullptr);
}

void CarriagePanels::CloseUI() {
    if (floorUI_) floorUI_->CloseUI();
}

// A live pointer is not enough, because the text is pooled: it may have gone back, or be showing
// another carriage's earning by now. Both the state and the owner must match, otherwise the answer
// is null.
FxEarnProxy* CarriagePanels::earnText() const {
    FxEarnProxy* text = earn_.get();
    return text && text->State == ItemState::InUse && text->FloorView.get() == carriage_.get()
               ? text
               : nullptr;
}

void CarriagePanels::ShowEarn(double gain) {
    engine::GameObject* carriage = carriage_.get();
    if (!carriage) return;
    FxEarnProxy* last = earnText();
    // The age runs from the text's start and AddGain does not reset it, so a steady stream cannot
    // keep one text going. After a text starts at 0 s, fares at 0.3 s and 0.5 s join it, while one
    // at 0.7 s starts a new text and the old one finishes by itself.
    if (last && last->age < kEarnSumSeconds) {
        last->AddGain(gain);
        return;
    }
    earn_ = FxMgr::Instance().ShowEarn(gain, carriage->transform());
}

}  // namespace catline
