// UpgradeView: one research row of the recycling list: name, icon, description, level, fill
// bar with the current bonus, the paid button priced for the chosen amount (x1, x10, max) and
// the free level for a rewarded advert. Added to a list cell the first time it is used.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/upgrade/UpgradeInfo.h"
#include "ui/upgrade/UpgradeBuyPlan.h"

namespace catline {

class UpgradeView : public engine::Component {
    ENGINE_COMPONENT(UpgradeView)
public:
    UpgradeView() = default;
    // Bound to one cell at run time; a clone starts unbound.
    UpgradeView(const UpgradeView& other) : Component(other) {}

    UpgradeInfo* upgradeInfo = nullptr;
    int curUpgradeID = 0;
    bool canUpgrade = false;
    bool isMax = false;
    UpgradeBuyPlan plan;

    void SetData(engine::GameObject& cell, UpgradeInfo* info, BuyAmount amount);
    void Refresh();
    // The paid button: buys the priced plan when it was affordable at the last refresh.
    void OnUpgradeClick();
    // The free button: one level for a rewarded advert.
    void OnFreeClick();

    engine::Button* btnUpgrade = nullptr;
    engine::Button* btnFree = nullptr;

private:
    void FindControls(engine::GameObject& cell);

    bool bound_ = false;
    BuyAmount amount_ = BuyAmount::One;
    // The item and level last shown, so a bought level makes its figures bounce.
    const UpgradeInfo* shownInfo_ = nullptr;
    int shownLv_ = -1;
    engine::Image* imgOver = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtFill = nullptr;
    engine::GameObject* trBtnUnactive = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtAmount = nullptr;
    engine::GameObject* imgLock = nullptr;
    engine::Text* txtFreeCount = nullptr;
};

}  // namespace catline
