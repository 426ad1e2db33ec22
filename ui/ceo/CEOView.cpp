/*
 * Drives one CEO row: portrait, level, skill lines, upgrade price and the two upgrade buttons. The
 * constructor binds the controls, SetData attaches a CEOInfo, and Refresh redraws from it,
 * rewriting the texts when something shown has changed. The click handlers change the level
 * through CEOInfo and do not call Refresh themselves.
 */
#include "ui/ceo/CEOView.h"

#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"
#include "framework/table/RefLanguage.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/Format.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "model/settings/SettingsMgr.h"
#include "ui/common/FigurePulse.h"
#include "ui/common/RewardRequest.h"

namespace catline {

std::string FormatSkillValue(float value) {
    if (!std::isfinite(value)) return "0";
    // Rounded here because printf may round an exact half down: 0.25 becomes 0.3, and 12.34
    // becomes 12.3.
    double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    // Holds even the largest float, which has 39 digits before the point.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    std::string text(buffer);
    // Whole numbers lose their ending: "5.0" becomes "5".
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

CEOView::CEOView(engine::GameObject* row) : go(row) {
    BindRoot(row);
    imgIcon = Get<engine::Image>("BG/icon");
    txtLv = Get<engine::Text>("BG/Text");
    txtTitle = Get<engine::Text>("BG/Text (1)");
    txtDesc = Get<engine::Text>("BG/Text (2)");
    btnUpgrade = Get<engine::Button>("BG/btnCollect");
    txtCost = Get<engine::Text>("BG/btnCollect/txtCount");
    grayGo = GetObject("BG/btnCollect/unactive");
    imgLock = GetObject("unactive");
    btnAd = Get<engine::Button>("BG/btnAD");
    // The listeners keep this pointer, so the view must stay alive at the same address while its
    // buttons can be clicked.
    if (btnUpgrade) btnUpgrade->AddListener([this] { OnUpgradeClick(); });
    if (btnAd) btnAd->AddListener([this] { OnAdClick(); });
    // The advert button's one free level, in the player's language.
    Util::SetText(Get<engine::Text>("BG/btnAD/Text"), "level+{0}", {FormatArg(1)});
}

void CEOView::SetData(CEOInfo* _info) {
    ceoInfo = _info;
    if (!ceoInfo) return;
    // A missing portrait is logged by the setter; the row still works.
    Util::SetSprite(imgIcon, ceoInfo->GetCEOIcon());
    SetShown(go, true);
    Refresh();
}

void CEOView::Clear() { SetShown(go, false); }

std::string CEOView::SkillText(const CEOInfo& info) {
    std::string text;
    for (const RefCEOSkill* skill : info.skillList) {
        if (!skill) continue;
        const int type = static_cast<int>(skill->CEOSkillType);
        // FactorySpend is taken as the last type; one added after it is skipped until this bound
        // moves.
        if (type < 0 || type > static_cast<int>(CEOSkillType::FactorySpend)) {
            engine::Log::Warning("CEO skill " + std::to_string(skill->Index) +
                                 " has an unknown type " + std::to_string(type) +
                                 ": its line is left out");
            continue;
        }
        float a = info.GetSkillAddition(*skill);
        // Additions are fractions shown as percentages, 0.15 giving "+15"; AwayTime is shown as it
        // stands.
        if (skill->CEOSkillType != CEOSkillType::AwayTime) a *= 100.0f;
        const std::string value = a > 0.0f ? "+" + FormatSkillValue(a) : FormatSkillValue(a);
        text += RefLanguage::GetValueParam(skill->Desc, {FormatArg(value)});
        text += "\n";
    }
    return text;
}

void CEOView::Refresh() {
    if (!ceoInfo) return;
    const int lv = ceoInfo->Lv();
    // The skill lines are plain text, not a localised label: a new language redraws them.
    const int32_t lang = SettingsMgr::CurLang();
    const bool changed = shownInfo_ != ceoInfo || lv != shownLv_ || lang != shownLang_;
    if (changed) {
        Util::SetText(txtLv, "LV {0}", {FormatArg(lv)});
        Util::SetText(txtTitle, ceoInfo->GetName());
        if (txtDesc) txtDesc->SetText(SkillText(*ceoInfo));
        // Pulses for a new level of the same CEO, not when the row is given another CEO or the
        // language changes.
        if (shownInfo_ == ceoInfo && lv != shownLv_) {
            for (engine::Text* figure : {txtLv, txtDesc}) {
                if (figure) PulseFigure(&figure->transform());
            }
        }
        shownInfo_ = ceoInfo;
        shownLv_ = lv;
        shownLang_ = lang;
    }
    // Kept outside the check above, because whether an upgrade is possible can change while the
    // level stays the same.
    RefreshBtns();
    if (txtCost) txtCost->SetText(ToolMgr::Instance().ACNum(ceoInfo->GetCost()));
    SetShown(imgLock, lv <= 0);
}

// Needs ceoInfo set, which Refresh has checked. Between level 1 and the top, the upgrade button
// shows; if the upgrade is not possible it is greyed and the advert button joins it.
void CEOView::RefreshBtns() {
    const bool gray = !ceoInfo->CanUpgrade();
    const bool open = ceoInfo->Lv() > 0 && !ceoInfo->IsMax();
    SetShown(grayGo, gray);
    SetShown(btnUpgrade ? &btnUpgrade->gameObject() : nullptr, open);
    SetShown(btnAd ? &btnAd->gameObject() : nullptr, open && gray);
}

void CEOView::OnUpgradeClick() {
    if (!ceoInfo || ceoInfo->Lv() <= 0 || ceoInfo->IsMax()) return;
    if (!ceoInfo->CanUpgrade()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    ceoInfo->Upgrade(false);
    SoundMgr::Instance().PlaySound(sounds::Upgrade);
}

void CEOView::OnAdClick() {
    // A copy for the callbacks, since SetData may give this row another CEO before the advert
    // ends.
    CEOInfo* info = ceoInfo;
    if (!info || info->Lv() <= 0 || info->IsMax()) return;
    // The level goes to the CEO that was offered; one at its top by then gets nothing.
    RequestReward(
        AdType::CEO, "CEOView", [info] { return info->Lv() > 0 && !info->IsMax(); },
        [info] { info->Upgrade(true); });
}

}  // namespace catline
