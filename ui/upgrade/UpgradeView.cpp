/*
 * Fills one recycled list row with a research item and turns its two buttons into purchases.
 * SetData binds the row on first use, stores the item and amount, then calls Refresh, which prices
 * the item and leaves canUpgrade behind for the paid button's handler. Neither handler redraws the
 * row, so a new level shows only at the next Refresh or SetData.
 */
#include "ui/upgrade/UpgradeView.h"

#include "engine/log/Log.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/Util.h"
#include "ui/common/FigurePulse.h"
#include "ui/common/HudPanel.h"
#include "ui/common/RewardRequest.h"

namespace catline {

void UpgradeView::FindControls(engine::GameObject& cell) {
    // The unnamed pointer only lets T be deduced from the member being filled; its value is
    // ignored.
    auto get = [&cell]<class T>(std::string_view path, T*) {
        return Util::GetChildControl<T>(&cell, path);
    };
    imgOver = get("BG/over", imgOver);
    imgIcon = get("BG/icon", imgIcon);
    txtLv = get("BG/txtLv", txtLv);
    txtName = get("BG/txtName", txtName);
    txtDesc = get("BG/txtDesc", txtDesc);
    imgFill = get("BG/fillBg/fill", imgFill);
    txtFill = get("BG/fillBg/Text", txtFill);
    btnUpgrade = get("BG/Btns/btnUpgrade", btnUpgrade);
    txtCost = get("BG/Btns/btnUpgrade/txtCount", txtCost);
    txtAmount = get("BG/Btns/btnUpgrade/txtAmount", txtAmount);
    btnFree = get("BG/Btns/btnAds", btnFree);
    txtFreeCount = get("BG/Btns/btnAds/Text", txtFreeCount);
    if (engine::Transform* t = cell.transform().Find("BG/Btns/btnUpgrade/unactive")) {
        trBtnUnactive = &t->gameObject();
    }
    if (engine::Transform* t = cell.transform().Find("unactive")) imgLock = &t->gameObject();
}

void UpgradeView::SetData(engine::GameObject& cell, UpgradeInfo* info, BuyAmount amount) {
    // Binding happens once per cell: with listeners added on each reuse, one tap would buy several
    // times.
    if (!bound_) {
        bound_ = true;
        FindControls(cell);
        // Refresh touches the free button for Common items only, so it has to start hidden for the
        // others.
        SetShown(btnFree ? &btnFree->gameObject() : nullptr, false);
        if (btnUpgrade) btnUpgrade->AddListener([this] { OnUpgradeClick(); });
        if (btnFree) btnFree->AddListener([this] { OnFreeClick(); });
    }
    upgradeInfo = info;
    amount_ = amount;
    // A null item is stored before this return, so later refreshes and taps do nothing.
    if (!info || !info->refUpgrade) return;
    const RefUpgrade& row = *info->refUpgrade;
    // Name, icon and description are rewritten only when the cell moves to another research row;
    // level and price go through Refresh each time.
    if (row.Index != curUpgradeID) {
        curUpgradeID = row.Index;
        Util::SetText(txtName, row.Name);
        // A missing icon is logged by the setter and the row shows without it.
        Util::SetSprite(imgIcon, row.Icon);
        Util::SetText(txtDesc, row.Desc, {FormatArg(info->GetProfitStr(1))});
    }
    Refresh();
    SetShown(&cell, true);
}

void UpgradeView::Refresh() {
    UpgradeInfo* info = upgradeInfo;
    if (!info || !info->refUpgrade) return;
    const int lv = info->Lv();
    const float progress = info->GetLvProgress();
    const bool unlocked = info->IsUnLock();
    plan = PlanUpgrade(*info, amount_, UpgradeBalance(*info));
    canUpgrade = unlocked && plan.affordable;

    const bool changed = shownInfo_ != info || lv != shownLv_;
    if (changed) Util::SetText(txtLv, "LV {0}", {FormatArg(lv)});
    isMax = progress >= 1.0f;
    SetShown(imgOver ? &imgOver->gameObject() : nullptr, isMax);
    SetShown(btnUpgrade ? &btnUpgrade->gameObject() : nullptr, !isMax);
    if (imgFill) imgFill->SetFillAmount(progress);
    if (txtFill && changed) txtFill->SetText(lv > 0 ? info->GetProfitStr(0) : " ");
    // The price is set even when the level is unchanged, since the amount or balance alone can
    // alter the plan.
    if (txtCost)
        txtCost->SetText(ToolMgr::Instance().ACNum(plan.levels > 0 ? plan.cost : info->GetCost()));
    if (txtAmount) {
        // The levels the tap buys, when more than one.
        txtAmount->SetText(plan.levels > 1 ? "x" + std::to_string(plan.levels) : "");
    }
    SetShown(trBtnUnactive, !canUpgrade);
    SetShown(imgLock, !unlocked);
    if (info->refUpgrade->UpgradeType == UpgradeType::Common) {
        const int n = info->CanFreeUpgradeCount();
        SetShown(btnFree ? &btnFree->gameObject() : nullptr, n > 0);
        if (n > 0) Util::SetText(txtFreeCount, "level+{0}", {FormatArg(n)});
    }
    // Bounces only for a level change on the same item: A going from 4 to 5 pulses, while
    // scrolling from A to B does not. The shown item and level must therefore be stored after this
    // test.
    if (changed && shownInfo_ == info) {
        for (engine::Text* figure : {txtLv, txtFill, txtCost}) {
            if (figure) PulseFigure(&figure->transform());
        }
    }
    shownInfo_ = info;
    shownLv_ = lv;
}

void UpgradeView::OnUpgradeClick() {
    if (!upgradeInfo) return;
    // canUpgrade dates from the last refresh; a purchase of 0 levels catches a balance that no
    // longer covers the cost.
    if (!canUpgrade || BuyUpgrade(*upgradeInfo, amount_) == 0) {
        SoundMgr::Instance().PlayDenied();
        return;
    }
    SoundMgr::Instance().PlaySound(sounds::Upgrade);
}

// The callbacks capture the item rather than this row, so the item must outlive the advert
// request.
void UpgradeView::OnFreeClick() {
    UpgradeInfo* info = upgradeInfo;
    if (!info || info->CanFreeUpgradeCount() <= 0) return;
    // The level goes to the item that was offered, even if the row shows another one by now;
    // an item that reached its top meanwhile gets nothing.
    RequestReward(
        AdType::FreeUpgrade, "UpgradeView", [info] { return !info->IsMax() && info->IsUnLock(); },
        [info] { info->Upgrade(true); });
}

}  // namespace catline
