/*
 * Offers one more seat row of a bound floor at the price the floor quotes. SetData leads through
 * RefreshButton, which rereads that price, to Refresh, which weighs the stored price against the
 * current gold. A tap runs OnUnlockClick and TryBuySitRow; after a successful purchase the next
 * price is read before the owner's callback runs.
 */
#include "scene/panel/FloorLockUIView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/PanelLayout.h"

namespace catline {

FloorLockUIView::FloorLockUIView(engine::GameObject& object) : go(&object) {
    PanelLayout::Build(object, "FloorLockUI");
    txtPrice = PanelLayout::Get<engine::Text>(object, "Image/txtPrice");
    btnUnlock = PanelLayout::Get<engine::Button>(object, "Image/btn");
    notGo = PanelLayout::Child(object, "Image/btn/not");
    uiGo = PanelLayout::Child(object, "Image");
    // The lambda keeps a bare this, and the button is held only weakly and may outlast the view,
    // so the destructor takes the listener off again.
    if (engine::Button* b = btnUnlock.get()) b->AddListener([this] { OnUnlockClick(); });
}

FloorLockUIView::~FloorLockUIView() {
    if (engine::Button* b = btnUnlock.get()) b->RemoveAllListeners();
}

void FloorLockUIView::SetData(FloorInfo* floor) {
    info = floor;
    RefreshButton();
}

void FloorLockUIView::RefreshButton() {
    if (!info) return;
    price = info->GetUnlockSitPrice();
    Util::SetTextFormat(txtPrice.get(), "{0}", {ToolMgr::Instance().ACNum(price)});
    Refresh();
}

void FloorLockUIView::Refresh() {
    // Works on the price RefreshButton stored, so a change of gold needs only this call. Having
    // exactly the price is enough.
    const bool affordable = info && CurrencyMgr::Instance().Gold() >= price;
    PanelLayout::Show(uiGo, affordable);
    PanelLayout::Show(notGo, !affordable);
}

bool FloorLockUIView::TryBuySitRow(FloorInfo& floor) {
    const double cost = floor.GetUnlockSitPrice();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Both tests come before the first write, so a refusal leaves gold and seats untouched. At a
    // cost of 300, 299 gold is refused and 300 leaves 0.
    if (!floor.IsUnlock() || currency.Gold() < cost) return false;
    currency.SetGold(currency.Gold() - cost);
    floor.SetSitCount(floor.SitCount() + 1);
    return true;
}

void FloorLockUIView::OnUnlockClick() {
    if (!info || !TryBuySitRow(*info)) return;
    RefreshButton();
    if (onUnlockClick) onUnlockClick();
}

void FloorLockUIView::PlaceOver(const engine::Transform* chair) {
    engine::GameObject* object = go.get();
    if (!object) return;
    PanelLayout::Show(object, chair != nullptr);
    if (!chair) return;
    // The chair's spot in the carriage's frame; the bubble keeps its own height.
    const engine::Transform* carriage = object->transform().parent();
    // The position written below is relative to the parent, so the chair's world position has to
    // be converted first.
    const engine::Vec3 local =
        carriage ? carriage->InverseTransformPoint(chair->position()) : chair->position();
    engine::Vec3& p = object->transform().localPosition;
    p.x = local.x;
    p.z = local.z;
}

bool FloorLockUIView::IsShown() const {
    const engine::GameObject* object = go.get();
    const engine::GameObject* image = uiGo.get();
    return object && object->activeInHierarchy() && image && image->activeSelf();
}

}  // namespace catline
