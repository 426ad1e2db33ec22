// TipPanelProxy: the tip column in the HUD's top panel. Each ShowTip puts a tip on a button
// (a free one, or a new clone of the template); a tap opens the tip's window and frees the
// button. The column is as tall as the buttons it shows.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MsgValue.h"
#include "model/tip/TipInfo.h"
#include "ui/common/HudPanel.h"

namespace catline {

class TipPanelProxy;

// One tip button of the column.
class TipBtnView {
public:
    TipBtnView(engine::GameObject* root, TipPanelProxy* panel);

    // Puts the tip on this button, at the end of the column.
    void Show(TipInfo* tip);
    // The player's tap: the tip's window, then the button is free again.
    void OnClick();

    engine::GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Button* btnTip = nullptr;
    engine::Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;
};

class TipPanelProxy : public HudPanel {
public:
    explicit TipPanelProxy(engine::GameObject* root);

    void SetData();
    void ClearData();
    // Height = shown buttons x (cell height + spacing), width kept.
    void RefreshHeight();
    // Buttons showing a tip now.
    int ShownCount() const;

    engine::RectTransform* rectTr = nullptr;
    engine::GridLayoutGroup* gridLayout = nullptr;
    engine::GameObject* tipTemplate = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> viewList;
    int activeCount = -1;

private:
    void OnShowTip(MsgArgs args);
    TipBtnView* TakeButton();
};

}  // namespace catline
