/*
 * Shows a guide tip's text and icon and, on OK, opens the window that fits the tip's TipGuideType
 * before closing itself. SetData has to come before the window opens, since OnPreOpen in the base
 * draws from tipGuideInfo and OnOpen closes a window that has none.
 */
#include "ui/tip/TipGuideWindow.h"

#include "engine/log/Log.h"
#include "framework/window/Util.h"

namespace catline {

void TipGuideWindow::SetData(TipInfo* tip) {
    if (tip == nullptr || tip->tipType != TipType::Guide) {
        engine::Log::Error("tipGuideInfo cant be null");
        return;
    }
    Hold(tip);
    tipGuideInfo = static_cast<TipGuideInfo*>(tip);
    // A closed window is drawn later by OnPreOpen; an open one has to redraw now for the new tip.
    if (hasOpen) Refresh();
}

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Child<engine::Text>("Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
    if (tipGuideInfo == nullptr) {
        engine::Log::Error("TipGuideInfo is null!");
        return;
    }
    const RefTipGuide& row = *tipGuideInfo->refTipGuide;
    Util::SetText(txtDesc.get(), row.Desc);
    Util::SetSprite(imgIcon.get(), tipGuideInfo->GetIconStr(false));
    // Keep these types in step with the targets in OnOKClick, or the label would no longer match
    // what the button does.
    const bool go = row.TipGuideType == TipGuideType::Research ||
                    row.TipGuideType == TipGuideType::Shop ||
                    row.TipGuideType == TipGuideType::Spin;
    Util::SetText(txtBtn.get(), go ? "GO" : "OK");
}

void TipGuideWindow::OnOpen() {
    // Opened without a tip there is nothing to say.
    if (tipGuideInfo == nullptr) CloseWindow();
}

void TipGuideWindow::OnClose() {
    // Points at the same tip that ReturnTip recycles, so it must not outlive this opening.
    tipGuideInfo = nullptr;
    TipInfoWindow::OnClose();
}

void TipGuideWindow::OnOKClick() {
    // Upgrade stands in when there is no tip: it has no target below, so OK just closes.
    const TipGuideType type =
        tipGuideInfo ? tipGuideInfo->refTipGuide->TipGuideType : TipGuideType::Upgrade;
    const char* target = type == TipGuideType::Spin       ? "SpinWindow"
                         : type == TipGuideType::Shop     ? "ShopWindow"
                         : type == TipGuideType::Research ? "UpgradeWindow"
                                                          : nullptr;
    if (target && tipGuideInfo) WindowMgr::Instance().OpenWindow(target);
    CloseWindow();
}

}  // namespace catline
