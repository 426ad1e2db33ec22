// BottomPanelProxy: the lower HUD panel: collect with the line's stored cash, the previous and
// next line buttons, and the shop, missions, research and achievements buttons with their
// badges (claimable counts, world reset level, red dot on research).
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgValue.h"
#include "ui/common/HudPanel.h"

namespace catline {

class BottomPanelProxy : public HudPanel {
public:
    explicit BottomPanelProxy(engine::GameObject* root);

    engine::Button* btnShop = nullptr;
    engine::Button* btnMission = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnPre = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Button* btnAchievement = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::GameObject* missionTipTR = nullptr;
    engine::Text* txtMissionTip = nullptr;
    engine::GameObject* achTipTR = nullptr;
    engine::Text* txtAchTip = nullptr;
    engine::GameObject* psCoin = nullptr;
    engine::GameObject* imgResetWorldTR = nullptr;
    engine::Text* txtRestWorldLevel = nullptr;
    engine::GameObject* upgradeRedDot = nullptr;

    void OnOpen();
    void OnClose();
    // The shop, missions, research and achievements buttons together.
    void ShowBtn(bool isShow);
    void Refresh();

    void OnBtnCollectClick();
    void RefreshCoin();
    void RefreshLineBtns();
    void RefreshMissionTip();
    void RefreshAchievementTip();
    void RefreshResetWorld();
    void RefreshUpgradeRedDot();

private:
    void OnWorldChange(MsgArgs) { Refresh(); }
    void OnFactoryChange(MsgArgs);
    void OnFactoryCoinChange(MsgArgs) { RefreshCoin(); }
    void OnLineButtons(MsgArgs) { RefreshLineBtns(); }
    void OnMissionTip(MsgArgs) { RefreshMissionTip(); }
    void OnAchievementTip(MsgArgs) { RefreshAchievementTip(); }
    void OnResetWorldLevel(MsgArgs) { RefreshResetWorld(); }
    void OnUnlockAllView(MsgArgs);
    void OnResearchAffordability(MsgArgs) { RefreshUpgradeRedDot(); }
    void Handlers(bool add);
};

}  // namespace catline
