/*
 * Runs the upper panel: its buttons, the multiplier badge and the three sub-panels of the left
 * column. OnOpen fills everything once from the models, then attaches listeners and bus handlers
 * that keep it current; OnClose takes all of them off again. The handlers ignore their message
 * arguments and read the state anew.
 */
#include "ui/main/TopPanelProxy.h"

#include "framework/bus/Send.h"
#include "framework/window/WindowMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/factory/FactoryMgr.h"
#include "ui/main/StationView.h"

namespace catline {
namespace {

// The messages after which the new-floor button is checked again. OnOpen and OnClose both loop
// over this one list, so a type added here is registered and unregistered alike.
constexpr SendType kNewFloorOn[] = {SendType::GoldChange, SendType::FloorUnlock,
                                    SendType::FactoryChange, SendType::CameraClosetChange};

}  // namespace

TopPanelProxy::TopPanelProxy(engine::GameObject* root) {
    BindRoot(root);
    btnSpin = Get<engine::Button>("btnSpin");
    btnNewFloor = Get<engine::Button>("btnNewFloor");
    btnMultiple = Get<engine::Button>("btnMultiple");
    txtMultiple = Get<engine::Text>("btnMultiple/txtMultiple");
    // The sub-panels are created here but get their data only in OnOpen.
    timePanelProxy = std::make_unique<TimePanelProxy>(GetObject("LeftPanel/TimeProgress"));
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(GetObject("LeftPanel/CEO"));
    tipPanelProxy = std::make_unique<TipPanelProxy>(GetObject("LeftPanel/Tip"));
}

void TopPanelProxy::OnOpen() {
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    tipPanelProxy->SetData();
    // The bus reports only changes, so the state at opening has to be read directly.
    RefreshNewFloorTip();
    RefreshBoost();
    if (btnSpin) btnSpin->AddListener([] { WindowMgr::Instance().OpenWindow("SpinWindow"); });
    if (btnMultiple) {
        btnMultiple->AddListener([] { WindowMgr::Instance().OpenWindow("ShopWindow"); });
    }
    if (btnNewFloor) {
        // The button only asks for the camera move by message; unlocking is not done here.
        btnNewFloor->AddListener([] { Send::SendMsg(SendType::CameraToLastLockFloor); });
    }
    for (SendType type : kNewFloorOn) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<&TopPanelProxy::OnRefreshNewFloor>(this));
    }
    Send::RegisterMsg(SendType::ShowTopPanel,
                      BroadcastCallBack::Of<&TopPanelProxy::OnShowTopPanel>(this));
    // Shares its handler with ShowTopPanel, so either message brings a hidden panel back.
    Send::RegisterMsg(SendType::UnlockAllView,
                      BroadcastCallBack::Of<&TopPanelProxy::OnShowTopPanel>(this));
    Send::RegisterMsg(SendType::HideTopPanel,
                      BroadcastCallBack::Of<&TopPanelProxy::OnHideTopPanel>(this));
    Send::RegisterMsg(SendType::TotalBoostMulChange,
                      BroadcastCallBack::Of<&TopPanelProxy::OnBoostMulChange>(this));
}

// Must undo everything OnOpen attached. A listener left behind would run twice per press after the
// next opening, and a bus handler left behind would keep pointing at this panel.
void TopPanelProxy::OnClose() {
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    tipPanelProxy->ClearData();
    for (engine::Button* button : {btnSpin, btnMultiple, btnNewFloor}) {
        // Clears the whole button, including listeners that other code may have added.
        if (button) button->RemoveAllListeners();
    }
    for (SendType type : kNewFloorOn) {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&TopPanelProxy::OnRefreshNewFloor>(this));
    }
    Send::UnregisterMsg(SendType::ShowTopPanel,
                        BroadcastCallBack::Of<&TopPanelProxy::OnShowTopPanel>(this));
    Send::UnregisterMsg(SendType::UnlockAllView,
                        BroadcastCallBack::Of<&TopPanelProxy::OnShowTopPanel>(this));
    Send::UnregisterMsg(SendType::HideTopPanel,
                        BroadcastCallBack::Of<&TopPanelProxy::OnHideTopPanel>(this));
    Send::UnregisterMsg(SendType::TotalBoostMulChange,
                        BroadcastCallBack::Of<&TopPanelProxy::OnBoostMulChange>(this));
}

// Of the three sub-panels only the timers are driven each frame from here.
void TopPanelProxy::Update() { timePanelProxy->Update(); }

void TopPanelProxy::RefreshBoost() {
    const std::string text = BoostMgr::Instance().GetBoostMulDes();
    // Text that has not changed is not set again.
    if (txtMultiple && txtMultiple->text != text) txtMultiple->SetText(text);
    // An empty description means there is nothing to show, so the whole button is hidden with its
    // text.
    SetShown(btnMultiple ? &btnMultiple->gameObject() : nullptr, !text.empty());
}

void TopPanelProxy::RefreshNewFloorTip() {
    // Shown only when the last floor can be unlocked and the camera is not already near it, since
    // the button's job is to take the camera there.
    const bool show =
        FactoryMgr::Instance().IsLastFloorCanUnlock() && !StationView::CameraIsClosest();
    SetShown(btnNewFloor ? &btnNewFloor->gameObject() : nullptr, show);
}

void TopPanelProxy::OnShowTopPanel(MsgArgs) {
    if (!IsShown()) SetShown(ItemGO, true);
}

void TopPanelProxy::OnHideTopPanel(MsgArgs) {
    if (IsShown()) SetShown(ItemGO, false);
}

}  // namespace catline
