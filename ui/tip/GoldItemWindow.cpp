/*
 * Holds one treasure chest from the call that opens the window until it closes. OpenWindow takes
 * the chest and fixes its amount, OnPreOpen fills the texts, and OnSellClick pays and closes.
 * OnPreClose hands the chest back through Recycle, whether it was sold or not.
 */
#include "ui/tip/GoldItemWindow.h"

#include "engine/log/Log.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyMgr.h"
#include "model/currency/CurrencyType.h"
#include "model/factory/FactoryMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/common/FlyCoins.h"
#include "ui/common/HudPanel.h"

namespace catline {

void GoldItemWindow::OpenWindow(TipGiftInfo* info, int line) {
    if (info == nullptr) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    // A chest still held (one tapped through over another) goes back first.
    if (tipGiftInfo) tipGiftInfo->Recycle();
    tipGiftInfo = info;
    factoryID = line;
    // Asked for once and kept, so the amount shown is the amount paid.
    reward = info->GetRewardCount();
    paid_ = false;
    // A window that is already open is refilled here with the new chest.
    if (hasOpen) OnPreOpen();
    WindowMgr::Instance().OpenWindow("GoldItemWindow");
}

void GoldItemWindow::InitCtrl() {
    btnSell = Child<engine::Button>("Root/btnOK");
    txtTitle = Child<engine::Text>("Root/title/txtTitle");
    txtDesc = Child<engine::Text>("Root/txtTip");
    txtCount = Child<engine::Text>("Root/txtCount");
    imgIcon = Child<engine::Image>("Root/iconGold");
    if (engine::Button* b = btnSell.get()) b->AddListener([this] { OnSellClick(); });
}

void GoldItemWindow::OnPreOpen() {
    if (tipGiftInfo && FactoryMgr::Instance().GetMapFromID(factoryID) != nullptr) {
        Util::SetText(txtTitle.get(), "TREASURE CHEST!");
        Util::SetText(txtDesc.get(),
                      "Great, we got a treasure chest. You can get a lot of money by selling it!");
        Util::SetSprite(imgIcon.get(), tipGiftInfo->GetIconStr(false, factoryID));
    }
    SetPlainText(txtCount.get(), ToolMgr::Instance().ACNum(reward));
}

void GoldItemWindow::OnPreClose() {
    TipGiftInfo* tip = tipGiftInfo;
    // Cleared before Recycle runs, so the window no longer holds a chest that has been handed
    // back.
    tipGiftInfo = nullptr;
    if (tip) tip->Recycle();
}

void GoldItemWindow::OnSellClick() {
    if (paid_ || tipGiftInfo == nullptr) return;
    // Set before anything is paid, so a second tap while the window closes adds nothing.
    paid_ = true;
    FlyCoinsFrom(imgIcon ? imgIcon->gameObject() : gameObject(), CurrencyType::Cash, 10);
    CurrencyMgr::Instance().AddCoin(reward);
    CloseWindow();
    MyAdManager::Instance().ShowInterstitialAD();
}

}  // namespace catline
