/*
 * Owns the HUD panels and forwards the window's opening, closing and frame updates to them.
 * InitCtrl builds the panels before any other method uses them, and panelsOpen_ keeps their OnOpen
 * and OnClose calls in pairs. Bus messages lead to ShowBtn and RefreshLine, which read the current
 * state from the factory model instead of from the message.
 */
#include "ui/main/MainWindow.h"

#include "framework/bus/Send.h"
#include "model/factory/FactoryMgr.h"
#include "ui/main/StationView.h"

namespace catline {

engine::GameObject* MainWindow::Object(std::string_view path) const {
    engine::Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void MainWindow::InitCtrl() {
    topPanelProxy = std::make_unique<TopPanelProxy>(Object("Root/Top"));
    bottomPanelProxy = std::make_unique<BottomPanelProxy>(Object("Root/Bottom"));
    flyRewardProxy = std::make_unique<FlyRewardProxy>(Object("Root/FlyReward"));
    lineGo = Object("Root/Speed Line");
    lineGo2 = Object("Root/Speed Line2");
}

void MainWindow::OnPreOpen() { ShowBtn(); }

void MainWindow::OnOpen() {
    // The panels register handlers and listeners when they open, so a repeated OnOpen must not
    // reach them twice.
    if (!panelsOpen_) {
        panelsOpen_ = true;
        topPanelProxy->OnOpen();
        bottomPanelProxy->OnOpen();
        flyRewardProxy->OnOpen();
    }
    RefreshLine();
}

void MainWindow::OnClose() {
    ClosePanels();
    BaseWindowWrapper::OnClose();
}

void MainWindow::OnDestroy() {
    // A teardown: the panels' handlers must not outlive them.
    ClosePanels();
    BaseWindowWrapper::OnDestroy();
}

void MainWindow::ClosePanels() {
    // Both OnClose and OnDestroy come here; the flag makes the second call do nothing.
    if (!panelsOpen_) return;
    panelsOpen_ = false;
    topPanelProxy->OnClose();
    bottomPanelProxy->OnClose();
    flyRewardProxy->OnClose();
}

void MainWindow::InitMsg() {
    Send::RegisterMsg(SendType::FloorUnlock,
                      BroadcastCallBack::Of<&MainWindow::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::SpeedBoostOpen,
                      BroadcastCallBack::Of<&MainWindow::OnRefreshLine>(this));
    Send::RegisterMsg(SendType::TrainSpeedChange,
                      BroadcastCallBack::Of<&MainWindow::OnRefreshLine>(this));
}

// Must mirror InitMsg entry by entry, or a handler stays registered with a pointer to this window.
void MainWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::FloorUnlock,
                        BroadcastCallBack::Of<&MainWindow::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::SpeedBoostOpen,
                        BroadcastCallBack::Of<&MainWindow::OnRefreshLine>(this));
    Send::UnregisterMsg(SendType::TrainSpeedChange,
                        BroadcastCallBack::Of<&MainWindow::OnRefreshLine>(this));
}

void MainWindow::Update() {
    if (!panelsOpen_) return;
    flyRewardProxy->Update();
    topPanelProxy->Update();
}

void MainWindow::ShowBtn() {
    // A one-way switch: once income has been above zero, later calls return here, so a fall back
    // to zero does not hide the panels.
    if (isShowBtn) return;
    isShowBtn = FactoryMgr::Instance().FactorysPerSecondIncome > 0.0;
    topPanelProxy->ShowBtn(isShowBtn);
    bottomPanelProxy->ShowBtn(isShowBtn);
}

void MainWindow::RefreshLine() {
    // The lines need both a running boost and a train driving with its trail; either one ending
    // hides them at the next refresh.
    const bool show = FactoryMgr::Instance().BoostOpen && StationView::TrainTrailOn();
    SetShown(lineGo, show);
    SetShown(lineGo2, show);
}

}  // namespace catline
