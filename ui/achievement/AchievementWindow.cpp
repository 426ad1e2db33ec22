/*
 * Shows the achievement goals through a recycling list whose cells get an AchievementView on
 * demand. Opening takes the data list from AchievementMgr, sets the cell count and fills the cells
 * through OnCell. A successful claim comes back from the row to ShowComplete, which updates both
 * profit labels, opens the completion panel and refreshes the list. Progress messages refresh the
 * same list.
 */
#include "ui/achievement/AchievementWindow.h"

#include "framework/bus/Send.h"
#include "framework/services/GameServices.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/Util.h"
#include "model/achievement/AchievementMgr.h"
#include "model/factory/FactoryMgr.h"
#include "ui/achievement/AchievementView.h"
#include "ui/common/HudPanel.h"

namespace catline {

void AchievementWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    txtProfit = Child<engine::Text>("Root/BG/txtProfit");
    circularScroll = Child<engine::RecycleList>("Root/BG/achievementBg/Scroll");
    scroll = Child<engine::ScrollRect>("Root/BG/achievementBg/Scroll");
    if (engine::Transform* t = transform().Find("Root/Complete")) completeGo = &t->gameObject();
    txtTip = Child<engine::Text>("Root/Complete/txtTip");
    btnOK = Child<engine::Button>("Root/Complete/btnOK");
    // The cell authored in the layout is switched off here, so it does not show as a row of its
    // own.
    if (engine::Transform* t =
            transform().Find("Root/BG/achievementBg/Scroll/achievements/achievement")) {
        t->gameObject().SetActive(false);
    }
    SetShown(completeGo, false);
    if (circularScroll) {
        circularScroll->SetCallback(
            [this](engine::GameObject& cell, int index) { OnCell(cell, index); });
    }
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    if (btnOK) btnOK->AddListener([this] { OnOkClick(); });
}

void AchievementWindow::OnPreOpen() {
    // The panel is hidden on opening as well as on closing, so a claim panel from an earlier visit
    // cannot greet the player.
    SetShown(completeGo, false);
    // OnCell reads dataList, so it must be filled before the cell count is set and the cells
    // refresh.
    dataList = AchievementMgr::Instance().GetDataList();
    RefreshProfit(txtProfit, FactoryMgr::Instance().CurFactoryID());
    if (circularScroll) circularScroll->SetCellCount(static_cast<int>(dataList.size()));
    RefreshList();
    ScrollToTop();
    // Again once the new content size has been laid out.
    engine::Weak<AchievementWindow> self(this);
    ToolMgr::Instance().DelayCallBack([self] {
        if (AchievementWindow* w = self.get()) w->ScrollToTop();
    });
}

void AchievementWindow::OnClose() {
    SetShown(completeGo, false);
    BaseWindowWrapper::OnClose();
}

void AchievementWindow::InitMsg() {
    Send::RegisterMsg(SendType::AddAchievement,
                      BroadcastCallBack::Of<&AchievementWindow::OnProgress>(this));
}

void AchievementWindow::ClearMsg() {
    // Must name the same message and method as InitMsg, or the registration would not be matched.
    Send::UnregisterMsg(SendType::AddAchievement,
                        BroadcastCallBack::Of<&AchievementWindow::OnProgress>(this));
}

void AchievementWindow::RefreshList() {
    if (circularScroll) circularScroll->RefreshAll();
}

void AchievementWindow::ScrollToTop() {
    if (!scroll) return;
    // Stops leftover scroll motion first, so it cannot carry the list away from the top again.
    scroll->StopMovement();
    scroll->ScrollToTop();
    // The position was changed from code, so the recycled cells are brought in line with it at
    // once.
    if (circularScroll) circularScroll->UpdateCells();
}

void AchievementWindow::OnCell(engine::GameObject& cell, int index) {
    // The list counts cells from 1 and the vector from 0: with three goals, indexes 1 to 3 map to
    // elements 0 to 2, and others are ignored.
    if (index < 1 || index > static_cast<int>(dataList.size())) return;
    AchievementView& view = Util::AddMissingComponent<AchievementView>(cell);
    view.SetData(dataList[static_cast<size_t>(index - 1)],
                 [this](AchievementData& data) { ShowComplete(data); });
}

void AchievementWindow::ShowComplete(AchievementData& data) {
    // The line's fares are multiplied by the sum of its claimed rewards: say that sum, not the
    // row's own share of it.
    RefreshProfit(txtTip, data.FactoryID());
    RefreshProfit(txtProfit, data.FactoryID());
    SetShown(completeGo, true);
    // The claimed row changes its button and tick only when its cell is filled again.
    RefreshList();
}

void AchievementWindow::RefreshProfit(engine::Text* label, int factoryID) {
    const float mul = AchievementMgr::Instance().GetProfitMul(factoryID);
    Util::SetText(label, "Passenger profit now X{0}", {FormatArg(mul)});
}

void AchievementWindow::OnOkClick() {
    SetShown(completeGo, false);
    // The interstitial is requested after the panel is hidden, when the player confirms the claim.
    GameServices::Ads().ShowInterstitialAD();
}

}  // namespace catline
