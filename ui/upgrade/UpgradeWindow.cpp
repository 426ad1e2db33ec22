/*
 * Joins two research tabs in one window and decides when their rows are redrawn. InitCtrl creates
 * both panels, so it has to run before an opening or a message reaches them. The chosen tab and
 * buy amount live here, and the panels read buyAmount through their window reference as they fill
 * cells. A gold change redraws the Common rows, a diamond change the Epic rows, and a research
 * change both.
 */
#include "ui/upgrade/UpgradeWindow.h"

#include "framework/bus/Send.h"

namespace catline {

void UpgradeWindow::InitCtrl() {
    // Turns a path that is not found into a null object instead of dereferencing a null transform.
    auto object = [this](std::string_view path) -> engine::GameObject* {
        engine::Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    btnAmount = Child<engine::Button>("Root/BG/btnAmount");
    txtAmount = Child<engine::Text>("Root/BG/btnAmount/Text");
    // Each panel keeps a reference to this window, and the window owns the panel, so the reference
    // stays valid for the panel's life.
    common =
        std::make_unique<UpgradePanelProxy>(*this, object("Root/BG/Common"), UpgradeType::Common,
                                            Child<engine::Button>("Root/BG/btnCommon"));
    epic = std::make_unique<UpgradePanelProxy>(*this, object("Root/BG/Epic"), UpgradeType::Epic,
                                               Child<engine::Button>("Root/BG/btnEpic"));
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    if (btnAmount) btnAmount->AddListener([this] { ChangeBuyAmount(); });
}

void UpgradeWindow::OnPreOpen() {
    // upgradeType is not reset here, so the window reopens on the tab last chosen. Both panels get
    // their data, hidden or not, which lets a later tab change only switch visibility.
    common->Show(upgradeType);
    epic->Show(upgradeType);
    common->SetData();
    epic->SetData();
    RefreshAmountLabel();
}

void UpgradeWindow::OnClose() {
    BaseWindowWrapper::OnClose();
    // Takes off the title listeners; SetData adds them again at the next opening.
    common->ClearData();
    epic->ClearData();
}

void UpgradeWindow::InitMsg() {
    // Each registration here needs its counterpart in ClearMsg with the same method and object.
    Send::RegisterMsg(SendType::GoldChange,
                      BroadcastCallBack::Of<&UpgradeWindow::OnGoldChange>(this));
    Send::RegisterMsg(SendType::DiamondChange,
                      BroadcastCallBack::Of<&UpgradeWindow::OnDiamondChange>(this));
    Send::RegisterMsg(SendType::ResearchRefresh,
                      BroadcastCallBack::Of<&UpgradeWindow::OnResearchRefresh>(this));
}

void UpgradeWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::GoldChange,
                        BroadcastCallBack::Of<&UpgradeWindow::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::DiamondChange,
                        BroadcastCallBack::Of<&UpgradeWindow::OnDiamondChange>(this));
    Send::UnregisterMsg(SendType::ResearchRefresh,
                        BroadcastCallBack::Of<&UpgradeWindow::OnResearchRefresh>(this));
}

void UpgradeWindow::OnResearchRefresh(MsgArgs) {
    // A level in one tab can matter in the other: PlanUpgrade applies the ResearchCost discount to
    // items of both types.
    common->RefreshList();
    epic->RefreshList();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType _type) {
    // A tap on the tab already shown changes nothing.
    if (_type == upgradeType) return;
    upgradeType = _type;
    common->Show(upgradeType);
    epic->Show(upgradeType);
}

void UpgradeWindow::ChangeBuyAmount() {
    // Changed before the refresh, since the rows are priced from buyAmount as they are redrawn.
    // The hidden tab is refreshed too, so it is right when the player switches to it.
    buyAmount = NextBuyAmount(buyAmount);
    RefreshAmountLabel();
    common->RefreshList();
    epic->RefreshList();
}

void UpgradeWindow::RefreshAmountLabel() { Util::SetText(txtAmount, BuyAmountLabel(buyAmount)); }

}  // namespace catline
