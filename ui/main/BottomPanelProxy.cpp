/*
 * Drives the lower HUD panel. The constructor looks up the controls, OnOpen draws everything,
 * binds the clicks and registers for messages, and OnClose undoes the last two. In between, a
 * message redraws the part it concerns, or the whole panel for WorldChange and UnlockAllView. The
 * handlers ignore the message arguments and read current figures from the model singletons.
 */
#include "ui/main/BottomPanelProxy.h"

#include <string>

#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/WindowMgr.h"
#include "model/achievement/AchievementMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

BottomPanelProxy::BottomPanelProxy(engine::GameObject* root) {
    BindRoot(root);
    btnShop = Get<engine::Button>("btnShop");
    btnMission = Get<engine::Button>("btnMisson");
    btnCollect = Get<engine::Button>("btnCollect");
    btnNext = Get<engine::Button>("btnNext");
    btnPre = Get<engine::Button>("btnPre");
    btnUpgrade = Get<engine::Button>("btnUpgrade");
    btnAchievement = Get<engine::Button>("btnAchievement");
    txtCoin = Get<engine::Text>("btnCollect/txtGold");
    missionTipTR = GetObject("btnMisson/tip");
    txtMissionTip = Get<engine::Text>("btnMisson/tip/Text");
    achTipTR = GetObject("btnAchievement/tip");
    txtAchTip = Get<engine::Text>("btnAchievement/tip/Text");
    psCoin = GetObject("btnCollect/FX_box_ui");
    imgResetWorldTR = GetObject("btnCollect/imgResetWorld");
    txtRestWorldLevel = Get<engine::Text>("btnCollect/imgResetWorld/Text");
    upgradeRedDot = GetObject("btnUpgrade/redDot");
    SetShown(psCoin, false);
}

// One table serves both directions, so what is registered and what is unregistered cannot drift
// apart. The callbacks are built anew on each call, so removal relies on the same method and
// object giving a matching callback.
void BottomPanelProxy::Handlers(bool add) {
    using Self = BottomPanelProxy;
    const std::pair<SendType, BroadcastCallBack> handlers[] = {
        {SendType::WorldChange, BroadcastCallBack::Of<&Self::OnWorldChange>(this)},
        {SendType::MissionTip, BroadcastCallBack::Of<&Self::OnMissionTip>(this)},
        {SendType::FloorUnlock, BroadcastCallBack::Of<&Self::OnLineButtons>(this)},
        {SendType::FactoryChange, BroadcastCallBack::Of<&Self::OnFactoryChange>(this)},
        {SendType::UnlockAllView, BroadcastCallBack::Of<&Self::OnUnlockAllView>(this)},
        {SendType::FactoryCoinChange, BroadcastCallBack::Of<&Self::OnFactoryCoinChange>(this)},
        {SendType::NotationChange, BroadcastCallBack::Of<&Self::OnFactoryCoinChange>(this)},
        {SendType::AchievementCanComplete, BroadcastCallBack::Of<&Self::OnAchievementTip>(this)},
        {SendType::AchievementProfitChange, BroadcastCallBack::Of<&Self::OnAchievementTip>(this)},
        {SendType::ResetWorldLevelChange, BroadcastCallBack::Of<&Self::OnResetWorldLevel>(this)},
        {SendType::ShowNextWorld, BroadcastCallBack::Of<&Self::OnLineButtons>(this)},
        // The red dot on research follows what can be bought.
        {SendType::GoldChange, BroadcastCallBack::Of<&Self::OnResearchAffordability>(this)},
        {SendType::DiamondChange, BroadcastCallBack::Of<&Self::OnResearchAffordability>(this)},
        {SendType::ResearchRefresh, BroadcastCallBack::Of<&Self::OnResearchAffordability>(this)},
    };
    for (const auto& [type, callback] : handlers) {
        if (add) {
            Send::RegisterMsg(type, callback);
        } else {
            Send::UnregisterMsg(type, callback);
        }
    }
}

void BottomPanelProxy::OnOpen() {
    Refresh();
    auto bind = [](engine::Button* button, std::function<void()> action) {
        if (!button) return;
        // Clearing first keeps a single action per button if OnOpen runs again.
        button->RemoveAllListeners();
        button->AddListener(std::move(action));
    };
    auto open = [](const char* window) {
        // The closure keeps only the pointer, so pass string literals, which outlive it.
        return [window] { WindowMgr::Instance().OpenWindow(window); };
    };
    bind(btnShop, open("ShopWindow"));
    bind(btnMission, open("MissionWindow"));
    bind(btnUpgrade, open("UpgradeWindow"));
    bind(btnAchievement, open("AchievementWindow"));
    bind(btnCollect, [this] { OnBtnCollectClick(); });
    bind(btnNext, [] { Send::SendMsg(SendType::NextFactory); });
    bind(btnPre, [] {
        Send::SendMsg(SendType::ShowTopPanel);
        Send::SendMsg(SendType::PreFactory);
    });
    Handlers(true);
}

void BottomPanelProxy::OnClose() {
    for (engine::Button* button :
         {btnShop, btnMission, btnUpgrade, btnAchievement, btnCollect, btnNext, btnPre}) {
        if (button) button->RemoveAllListeners();
    }
    // The callbacks are bound to this object, so this has to run before the panel is destroyed.
    Handlers(false);
}

void BottomPanelProxy::ShowBtn(bool isShow) {
    // Collect, next and previous are left alone; RefreshLineBtns decides on the latter two.
    for (engine::Button* button : {btnShop, btnMission, btnUpgrade, btnAchievement}) {
        SetShown(button ? &button->gameObject() : nullptr, isShow);
    }
}

void BottomPanelProxy::Refresh() {
    RefreshResetWorld();
    RefreshMissionTip();
    RefreshCoin();
    RefreshLineBtns();
    RefreshAchievementTip();
    RefreshUpgradeRedDot();
}

void BottomPanelProxy::OnBtnCollectClick() {
    // Goes out on every click, even with no current line or nothing stored.
    Send::SendMsg(SendType::FactoryCoinCollect);
    FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
    if (!line) return;
    if (line->Coin() > 0.0) {
        line->CollectCoin();
        SoundMgr::Instance().PlaySound(sounds::Coin);
        if (psCoin) {
            // Replays the burst from its start.
            psCoin->SetActive(false);
            psCoin->SetActive(true);
        }
    }
    // Sent even when nothing was collected. This panel listens to it as well, and that is how
    // txtCoin gets its new amount; there is no direct RefreshCoin call here.
    Send::SendMsg(SendType::FactoryCoinChange, {line->FactoryID});
}

void BottomPanelProxy::RefreshCoin() {
    const FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
    if (!txtCoin || !line) return;
    std::string text = ToolMgr::Instance().ACNum(line->Coin());
    // Compares the formatted text, so a change in coins too small to alter what is displayed does
    // not touch the label.
    if (txtCoin->text != text) txtCoin->SetText(std::move(text));
}

void BottomPanelProxy::RefreshLineBtns() {
    const FactoryMgr& world = FactoryMgr::Instance();
    // Next needs both conditions to hold, while previous depends on one.
    SetShown(btnNext ? &btnNext->gameObject() : nullptr,
             world.ShowNextWorld() && world.IsShowNextWorld());
    SetShown(btnPre ? &btnPre->gameObject() : nullptr, world.IsShowPreWorld());
}

void BottomPanelProxy::RefreshMissionTip() {
    const int count = MissionMgr::Instance().CompleteCount();
    SetShown(missionTipTR, count > 0);
    // At zero the badge is hidden and its old number stays in the label unseen; a later count
    // overwrites it.
    if (count > 0) SetPlainText(txtMissionTip, std::to_string(count));
}

void BottomPanelProxy::RefreshAchievementTip() {
    const int count = AchievementMgr::Instance().GetCanCompleteCount();
    SetShown(achTipTR, count > 0);
    if (count > 0) SetPlainText(txtAchTip, std::to_string(count));
}

void BottomPanelProxy::RefreshResetWorld() {
    const int level = ResetWorldMgr::Instance().ResetWorldLevel();
    // Level 0 shows no badge; from level 1 on it carries the level itself.
    SetShown(imgResetWorldTR, level >= 1);
    if (level >= 1 && txtRestWorldLevel) txtRestWorldLevel->SetText(std::to_string(level));
}

void BottomPanelProxy::RefreshUpgradeRedDot() {
    // Only whether something can be upgraded matters here; the count is not displayed.
    SetShown(upgradeRedDot, UpgradeMgr::Instance().GetCanUpgradeCount() > 0);
}

// Redraws what may differ between lines. The mission count and reset level are left out, as they
// have their own messages.
void BottomPanelProxy::OnFactoryChange(MsgArgs) {
    RefreshCoin();
    RefreshLineBtns();
    RefreshAchievementTip();
    RefreshUpgradeRedDot();
    Send::SendMsg(SendType::ShowTopPanel);
}

void BottomPanelProxy::OnUnlockAllView(MsgArgs) {
    // Refresh does not touch the visibility of these four buttons, so they have to be shown
    // explicitly; it then brings their badges up to date.
    ShowBtn(true);
    Refresh();
}

}  // namespace catline
