// UpgradePanelProxy: one tab of the research window (Common research of the current line, paid
// in cash, or Epic research, paid in diamonds) with its recycling list of rows.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "framework/table/RefEnums.h"
#include "model/upgrade/UpgradeInfo.h"
#include "ui/common/HudPanel.h"
#include "ui/upgrade/UpgradeBuyPlan.h"

namespace catline {

class UpgradeWindow;

class UpgradePanelProxy : public HudPanel {
public:
    UpgradePanelProxy(UpgradeWindow& window, engine::GameObject* root, UpgradeType type,
                      engine::Button* title);

    UpgradeType upgradeType;
    engine::Button* btnTitle = nullptr;
    engine::RecycleList* circularScroll = nullptr;
    engine::ScrollRect* SR = nullptr;
    std::vector<UpgradeInfo*> infoList;

    void Show(UpgradeType _currentType);
    void SetData();
    void ClearData();
    // Refreshes the visible rows.
    void RefreshList();
    void OnTitleClick();
    // Scrolls the list back to its first row.
    void ScrollToTop();

private:
    void OnCell(engine::GameObject& cell, int index);

    UpgradeWindow& window_;
};

}  // namespace catline
