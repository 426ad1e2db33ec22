/*
 * Shows a cash gift with two payouts, the plain amount and the amount times adMul, and pays one of
 * them. OpenWindow stores the tip and its amount before asking for the window, because the base's
 * OnPreOpen draws through Refresh from those fields. The OK button and the advert callback both
 * end in Collect, where paid_ lets one payment through per OpenWindow. The tip is held by two
 * pointers: tipInfo in the base, which recycles it, and the typed tipGiftInfo, which OnClose
 * clears.
 */
#include "ui/tip/TipGiftWindow.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "framework/tools/Format.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyMgr.h"
#include "model/currency/CurrencyType.h"
#include "ui/common/FlyCoins.h"
#include "ui/common/HudPanel.h"
#include "ui/common/RewardRequest.h"

namespace catline {

void TipGiftWindow::OpenWindow(TipInfo* tip) {
    if (tip == nullptr || tip->tipType != TipType::Gift) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    Hold(tip);
    tipGiftInfo = static_cast<TipGiftInfo*>(tip);
    // Read once here, so the figures drawn by Refresh and the sum paid by Collect come from the
    // same number.
    reward = tipGiftInfo->GetRewardCount();
    paid_ = false;
    // Already open (a second gift tapped through): show the new amount at once.
    if (hasOpen) Refresh();
    WindowMgr::Instance().OpenWindow("TipGiftWindow");
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Child<engine::Text>("Root/BG/txtDesc");
    txtRewardCount = Child<engine::Text>("Root/BG/txtCount");
    btnAD = Child<engine::Button>("Root/BG/btnAD");
    txtAdMul = Child<engine::Text>("Root/BG/btnAD/layout/Text");
    txtADReward = Child<engine::Text>("Root/BG/btnAD/txtCount");
    SetPlainText(txtAdMul.get(), "x" + FormatGeneral(adMul));
    // OK starts hidden and the delayed call in Refresh shows it. Nothing hides it again on close,
    // so once shown it is there at the next opening.
    if (engine::Button* b = btnOK.get()) b->gameObject().SetActive(false);
    if (engine::Button* b = btnAD.get()) b->AddListener([this] { OnAdClick(); });
}

void TipGiftWindow::Refresh() {
    Util::SetText(txtTitle.get(), "RANDOM GIFT");
    if (tipGiftInfo) Util::SetText(txtDesc.get(), tipGiftInfo->refTipGift->Desc);
    if (tipGiftInfo) Util::SetSprite(imgIcon.get(), tipGiftInfo->GetIconStr(true, 0));
    SetPlainText(txtRewardCount.get(), ToolMgr::Instance().ACNum(reward));
    SetPlainText(txtADReward.get(), ToolMgr::Instance().ACNum(reward * adMul));
    // The plain collect button waits a moment so the bigger offer is seen first.
    engine::Button* ok = btnOK.get();
    // A refresh during the wait must not start a second timer, and a visible button needs none. If
    // OnClose kills the timer early, OK is still hidden and the next Refresh starts the full wait
    // again.
    if (ok && !ok->gameObject().activeSelf() && !delay_.IsActive()) {
        delay_ = engine::Tweener::Main()
                     .DelayedCall(kOkDelay, [this] { SetShown(&btnOK->gameObject(), true); })
                     .SetLink(LifeToken());
    }
}

void TipGiftWindow::OnClose() {
    tipGiftInfo = nullptr;
    delay_.Kill();
    TipInfoWindow::OnClose();
}

void TipGiftWindow::OnAdClick() {
    if (paid_ || tipGiftInfo == nullptr) return;
    TipGiftInfo* asked = tipGiftInfo;
    // The first lambda tells whether the offer still stands, the second pays it. A window that was
    // closed, already paid or given another tip object during the advert fails the check.
    RequestReward(
        AdType::TipGift, "TipGiftWindow",
        [this, asked] { return hasOpen && !paid_ && tipGiftInfo == asked; },
        [this] { Collect(adMul); });
}

void TipGiftWindow::Collect(float multiple) {
    if (paid_ || tipGiftInfo == nullptr) return;
    // Set before the payment and the close, so another tap or a late callback stops at the guard
    // above. A reward of 50 adds 500 with multiple 10, and 50 from OK, which passes 1.
    paid_ = true;
    FlyCoinsFrom(btnAD ? btnAD->gameObject() : gameObject(), CurrencyType::Cash, 10);
    CurrencyMgr::Instance().AddCoin(reward * multiple);
    CloseWindow();
}

}  // namespace catline
