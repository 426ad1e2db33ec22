#include "ui/reset/GameClearWindow.h"

#include "framework/bus/Send.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

void GameClearWindow::InitCtrl() {
    btnGO = Child<engine::Button>("Root/BG/btnYes");
    if (btnGO) btnGO->AddListener([this] { OnGoClick(); });
}

void GameClearWindow::OnPreOpen() { entered_ = false; }

void GameClearWindow::OnGoClick() {
    // Once per opening: a second tap during the close animation must not enter twice.
    if (entered_) return;
    entered_ = true;
    CloseWindow();
    FactoryMgr::Instance().EnterResetWorld();
    Send::SendMsg(SendType::NewWorld);
}

}  // namespace catline
