/*
 * Keeps the red dot current between SetData, which binds the tap, registers for two messages and
 * shows the panel, and ClearData, which undoes all three. Calls to them belong in pairs.
 */
#include "ui/main/CEOPanelProxy.h"

#include "framework/bus/Send.h"
#include "framework/window/WindowMgr.h"
#include "ui/ceo/CEOWindow.h"

namespace catline {
namespace {

// Read by both SetData and ClearData, so a type added here is registered and removed alike.
constexpr SendType kRefreshOn[] = {SendType::DiamondChange, SendType::CEOUpgrade};

}  // namespace

CEOPanelProxy::CEOPanelProxy(engine::GameObject* root) {
    BindRoot(root);
    btnCEO = Get<engine::Button>("Ceo00/BtnCeo");
    redDot = GetObject("Ceo00/BtnCeo/redDot");
}

void CEOPanelProxy::SetData() {
    if (btnCEO) {
        btnCEO->RemoveAllListeners();
        btnCEO->AddListener([] { WindowMgr::Instance().OpenWindow("CEOWindow"); });
    }
    for (SendType type : kRefreshOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<&CEOPanelProxy::OnCurrencyOrCEO>(this));
    }
    // Painted before the panel appears, so an outdated dot is not seen.
    RefreshRedDot();
    SetShown(ItemGO, true);
}

void CEOPanelProxy::ClearData() {
    if (btnCEO) btnCEO->RemoveAllListeners();
    for (SendType type : kRefreshOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&CEOPanelProxy::OnCurrencyOrCEO>(this));
    }
    SetShown(ItemGO, false);
}

void CEOPanelProxy::RefreshRedDot() { SetShown(redDot, CEOWindow::HasAffordableStep()); }

}  // namespace catline
