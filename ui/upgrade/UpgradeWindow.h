// UpgradeWindow: the research window with its Common (cash) and Epic (diamond) tabs and the
// amount chooser (x1, x10, as many as affordable) for the rows' paid buttons.
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/upgrade/UpgradePanelProxy.h"

namespace catline {

class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
    ENGINE_COMPONENT(UpgradeWindow)
public:
    UpgradeWindow() = default;
    UpgradeWindow(const UpgradeWindow& other) : BaseWindowWrapper(other) {}

    engine::Button* btnClose = nullptr;
    engine::Button* btnAmount = nullptr;
    engine::Text* txtAmount = nullptr;
    std::unique_ptr<UpgradePanelProxy> common;
    std::unique_ptr<UpgradePanelProxy> epic;
    UpgradeType upgradeType = UpgradeType::Common;
    BuyAmount buyAmount = BuyAmount::One;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ChangeUpgradeType(UpgradeType _type);
    // x1, x10, max, x1, ...: every row is priced for the new amount at once.
    void ChangeBuyAmount();

private:
    void OnGoldChange(MsgArgs) { common->RefreshList(); }
    void OnDiamondChange(MsgArgs) { epic->RefreshList(); }
    void OnResearchRefresh(MsgArgs);
    void RefreshAmountLabel();
};

}  // namespace catline
