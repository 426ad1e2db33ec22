// CEOPanelProxy: the CEO button in the top panel's left column; it opens the CEO window and
// wears a red dot while a hire or a CEO level is affordable.
#pragma once

#include "engine/ui/Button.h"
#include "framework/bus/MsgValue.h"
#include "ui/common/HudPanel.h"

namespace catline {

class CEOPanelProxy : public HudPanel {
public:
    explicit CEOPanelProxy(engine::GameObject* root);

    engine::Button* btnCEO = nullptr;
    engine::GameObject* redDot = nullptr;

    void SetData();
    void ClearData();
    void RefreshRedDot();

private:
    void OnCurrencyOrCEO(MsgArgs) { RefreshRedDot(); }
};

}  // namespace catline
