/*
 * Places incoming tips on a column of buttons and passes a tapped tip to the window for its kind.
 * A tip goes from OnShowTip through TakeButton to TipBtnView::Show, and leaves the button again in
 * OnClick. Buttons are kept for reuse: isShow marks one as taken, and it also decides the column's
 * height, so RefreshHeight has to follow each change of it. SetData and ClearData form a pair that
 * starts and stops the ShowTip messages.
 */
#include "ui/tip/TipPanelProxy.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "model/factory/FactoryMgr.h"
#include "model/tip/TipGiftInfo.h"
#include "ui/tip/GoldItemWindow.h"
#include "ui/tip/TipGiftWindow.h"
#include "ui/tip/TipGuideWindow.h"

namespace catline {

// The listener captures this, so a view must keep its address. The panel holds views by
// unique_ptr, which lets viewList grow without moving them.
TipBtnView::TipBtnView(engine::GameObject* root, TipPanelProxy* panel) : go(root), tipPanel(panel) {
    btnTip = Util::GetChildControl<engine::Button>(go, "BtnInformation");
    imgIcon = Util::GetChildControl<engine::Image>(go, "BtnInformation/Image");
    if (btnTip) btnTip->AddListener([this] { OnClick(); });
}

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    isShow = true;
    // Kept for the tap: a gold item gift opens with the factory that was current when the tip
    // appeared, even if the player has switched since.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    const std::string icon = tip->GetIconStr(true, factoryID);
    // A reused button may already carry the right sprite, and setting it again is skipped.
    if (imgIcon && (!imgIcon->sprite() || imgIcon->sprite()->name != icon)) {
        Util::SetSprite(imgIcon, icon);
    }
    // The layout group orders by sibling index, so a reused button moves to the end like a new
    // one.
    go->transform().SetAsLastSibling();
    SetShown(go, true);
}

void TipBtnView::OnClick() {
    TipInfo* tip = tipInfo;
    if (tip == nullptr) return;
    // The button is free before any window opens, so a window that shows a tip at once
    // cannot find it taken.
    tipInfo = nullptr;
    isShow = false;
    SetShown(go, false);
    if (tipPanel) tipPanel->RefreshHeight();
    if (tip->tipType == TipType::Guide) {
        if (TipGuideWindow* window = TipGuideWindow::Instance()) {
            // The tip goes in before the window opens, because an opening without one closes
            // itself.
            window->SetData(tip);
            WindowMgr::Instance().OpenWindow("TipGuideWindow");
        }
        tip->Click();
        return;
    }
    // Every tip that is not a guide is cast to a gift here, so a further tip type needs its own
    // branch above.
    auto* gift = static_cast<TipGiftInfo*>(tip);
    switch (gift->GiftType()) {
        case TipGiftType::Cash:
            if (TipGiftWindow* window = TipGiftWindow::Instance()) window->OpenWindow(tip);
            break;
        case TipGiftType::GoldProduct:
            if (GoldItemWindow* window = GoldItemWindow::Instance()) {
                window->OpenWindow(gift, factoryID);
            }
            break;
        default:
            // A gift with no window would stay counted for good: it goes back at once.
            tip->Recycle();
            break;
    }
}

TipPanelProxy::TipPanelProxy(engine::GameObject* root) {
    BindRoot(root);
    // Without the column the layout pointers and the template stay null; RefreshHeight then skips
    // the sizing and TakeButton gives no button.
    if (!ItemGO) {
        engine::Log::Error("Tip column is missing from the top panel");
        return;
    }
    rectTr = ItemGO->GetComponent<engine::RectTransform>();
    gridLayout = ItemGO->GetComponent<engine::GridLayoutGroup>();
    tipTemplate = GetObject("tip");
    // The template itself stays hidden and only serves to be cloned; Show activates the clone.
    if (tipTemplate) tipTemplate->SetActive(false);
}

void TipPanelProxy::SetData() {
    RefreshHeight();
    Send::RegisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&TipPanelProxy::OnShowTip>(this));
}

void TipPanelProxy::ClearData() {
    // Built from the same method and object as in SetData, so that it names the same registration.
    Send::UnregisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&TipPanelProxy::OnShowTip>(this));
}

void TipPanelProxy::OnShowTip(MsgArgs args) {
    // A missing argument or one of another kind becomes null and ends in the log line below.
    TipInfo* tip =
        args.size() > 0 && args[0].kind() == MsgKind::Ref ? args[0].AsRef<TipInfo>() : nullptr;
    if (tip == nullptr) {
        engine::Log::Error("ShowTip without a tip");
        return;
    }
    TipBtnView* button = TakeButton();
    if (button == nullptr) return;
    button->Show(tip);
    RefreshHeight();
}

TipBtnView* TipPanelProxy::TakeButton() {
    // Free buttons are looked for from the newest back, and a clone is made only when all are
    // taken.
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it) {
        if (!(*it)->isShow) return it->get();
    }
    engine::Scene* scene = ItemGO ? ItemGO->scene() : nullptr;
    if (!tipTemplate || !scene) return nullptr;
    engine::GameObject& clone = scene->Instantiate(*tipTemplate, tipTemplate->transform().parent());
    // Numbered so each button has its own path ("tip1", "tip2", ...).
    clone.SetName("tip" + std::to_string(viewList.size() + 1));
    viewList.push_back(std::make_unique<TipBtnView>(&clone, this));
    return viewList.back().get();
}

int TipPanelProxy::ShownCount() const {
    int count = 0;
    for (const auto& view : viewList) count += view->isShow ? 1 : 0;
    return count;
}

void TipPanelProxy::RefreshHeight() {
    const int count = ShownCount();
    // activeCount starts at -1, so the first call sets the height even with no buttons shown: 0
    // differs from -1.
    if (count == activeCount) return;
    activeCount = count;
    if (!rectTr || !gridLayout) return;
    // Each button counts one spacing, the last included: 3 buttons with cell height 100 and
    // spacing 10 give 330.
    rectTr->sizeDelta = {rectTr->sizeDelta.x, static_cast<float>(count) *
                                                  (gridLayout->cellSize.y + gridLayout->spacing.y)};
}

}  // namespace catline
