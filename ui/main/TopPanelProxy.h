// TopPanelProxy: the upper HUD panel: spin button, boost multiplier badge, the new-carriage
// button, and the left column with the CEO button, the running-bonus timers and the tips.
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgValue.h"
#include "ui/common/HudPanel.h"
#include "ui/main/CEOPanelProxy.h"
#include "ui/main/TimePanelProxy.h"
#include "ui/tip/TipPanelProxy.h"

namespace catline {

class TopPanelProxy : public HudPanel {
public:
    explicit TopPanelProxy(engine::GameObject* root);

    engine::Button* btnSpin = nullptr;
    engine::Button* btnNewFloor = nullptr;
    engine::Button* btnMultiple = nullptr;
    engine::Text* txtMultiple = nullptr;
    std::unique_ptr<TimePanelProxy> timePanelProxy;
    std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
    std::unique_ptr<TipPanelProxy> tipPanelProxy;

    void OnOpen();
    void OnClose();
    void ShowBtn(bool isShow) { SetShown(ItemGO, isShow); }
    void Update();

    void RefreshBoost();
    void RefreshNewFloorTip();

private:
    void OnRefreshNewFloor(MsgArgs) { RefreshNewFloorTip(); }
    void OnShowTopPanel(MsgArgs);
    void OnHideTopPanel(MsgArgs);
    void OnBoostMulChange(MsgArgs) { RefreshBoost(); }
};

}  // namespace catline
