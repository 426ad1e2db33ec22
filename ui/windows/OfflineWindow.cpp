/*
 * Shows the offline reward that is waiting and pays it through one of three buttons. The amount
 * lives in OfflineReward; reward is a copy for the label and for the check in OnOpen. Each way of
 * paying passes the paid_ flag, which is cleared on opening, so one opening pays at most once.
 */
#include "ui/windows/OfflineWindow.h"

#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyType.h"
#include "model/offline/OfflineReward.h"
#include "services/ads/MyAdManager.h"
#include "ui/common/FlyCoins.h"

namespace catline {

void OfflineWindow::SetArgs(MsgArgs args) {
    if (args.size() > 0 && args[0].kind() == MsgKind::Long) {
        reward = OfflineReward::Add(args[0].AsLong());
    }
    // A second return while the window is open shows the sum at once.
    if (hasOpen) Refresh();
}

void OfflineWindow::Refresh() {
    reward = OfflineReward::Pending();
    Util::SetTextFormat(txtCount.get(), ToolMgr::Instance().ACNum(reward));
}

void OfflineWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    txtCount = Child<engine::Text>("Root/BG/missionsBg/txtCount");
    btnAD = Child<engine::Button>("Root/BG/btnAD");
    btnDiamond = Child<engine::Button>("Root/BG/btnDiamond");
    txtCost = Child<engine::Text>("Root/BG/btnDiamond/txtCount");
    if (engine::Button* b = btnClose.get()) b->AddListener([this] { OnCloseClick(); });
    if (engine::Button* b = btnAD.get()) b->AddListener([this] { OnAdClick(); });
    if (engine::Button* b = btnDiamond.get()) b->AddListener([this] { OnDiamondClick(); });
}

void OfflineWindow::OnPreOpen() {
    // Cleared for each opening; a flag left from the last payment would make every button do
    // nothing.
    paid_ = false;
    Refresh();
    Util::SetTextFormat(txtCost.get(), std::to_string(diamondCost));
}

void OfflineWindow::OnOpen() {
    // Without income there is nothing to pay: the window does not stay.
    if (reward <= 0.0) CloseWindow();
}

void OfflineWindow::Collect(int multiple) {
    // The advert's callback may arrive after another button has already paid; the flag turns that
    // second call away.
    if (paid_) return;
    paid_ = true;
    OfflineReward::Collect(multiple);
    FlyCoinsFrom(txtCount ? txtCount->gameObject() : gameObject(), CurrencyType::Cash, 20);
    CloseWindow();
}

void OfflineWindow::OnCloseClick() { Collect(1); }

void OfflineWindow::OnAdClick() {
    // The tap itself pays nothing: the doubled payment waits in the callback.
    MyAdManager::Instance().ShowRewardAD(AdType::Offline, [this] { Collect(2); });
}

void OfflineWindow::OnDiamondClick() {
    if (paid_) return;
    if (!OfflineReward::CollectWithDiamonds()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    // Set only after the diamonds were accepted, so a refusal leaves the window open with the
    // other buttons still working.
    paid_ = true;
    FlyCoinsFrom(txtCount ? txtCount->gameObject() : gameObject(), CurrencyType::Cash, 20);
    CloseWindow();
}

}  // namespace catline
