/*
 * Holds one guide tip's countdown, its tap count and whether it still belongs to the current pass.
 * It moves from counting down to ready, then out through Use, and back to counting through
 * Recycle. A tap stores its result through the setters, so the pass survives a restart, whereas
 * the countdown is not saved.
 */
#include "model/tip/TipGuideInfo.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "model/factory/FactoryMgr.h"
#include "model/meta/StoredValue.h"
#include "model/tip/TipGuide.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

TipGuideInfo::TipGuideInfo(TipGuide* group, const RefTipGuide* row)
    : TipInfo(TipType::Guide),
      tipGuide(group),
      refTipGuide(row),
      showCountKey_(GetSaveKey(TIP_GUIDE_KEY, row->Index)),
      isShowKey_(GetSaveKey(SHOW_TIP_GUIDE_KEY, row->Index)) {}

void TipGuideInfo::Init() {
    int isShow = 1;
    // Both values are read before either is judged, so the test below sees the state of the pair.
    const bool countOk = ReadStoredInt(showCountKey_, 0, 0, kMaxShowCount, m_showCount);
    const bool showOk = ReadStoredInt(isShowKey_, 1, 0, 1, isShow);
    if (!countOk || !showOk) {
        // The pair belongs together: a damaged half puts the tip back at its first pass.
        SetShowCount(0);
        SetIsShow(true);
    } else {
        m_isShow = isShow == 1;
    }
    // TipInfo starts with canUse true, which would skip the first countdown.
    canUse = false;
    curTime = refTipGuide->Time;
}

void TipGuideInfo::SetShowCount(int value) {
    m_showCount = value;
    LocalSave::SetInt(showCountKey_, value);
}

void TipGuideInfo::SetIsShow(bool value) {
    m_isShow = value;
    LocalSave::SetBool(isShowKey_, value);
}

void TipGuideInfo::Use() {
    canUse = false;
    if (tipGuide != nullptr) tipGuide->ChangeShowCount(1);
    TipGroup::ShowTip(*this);
}

void TipGuideInfo::Recycle() {
    curTime = refTipGuide->Time;
    if (tipGuide != nullptr) tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update(float deltaTime) {
    // After a finished countdown curTime stays 0 while the tip is out, so it cannot become ready
    // again until Recycle refills it.
    if (!m_isShow || canUse || curTime <= 0.0f) return;
    curTime -= deltaTime;
    if (curTime <= 0.0f) {
        curTime = 0.0f;
        canUse = true;
    }
}

void TipGuideInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int /*factoryID*/) const {
    return isBtnIcon ? "tip!03" : refTipGuide->IconStr;
}

void TipGuideInfo::Click() {
    // Both values are stored before the message goes out, so TryReset finds this tip already out
    // of the pass. The second tap brings the count to 2 and sends nothing, as IsCanReset is then
    // false.
    SetIsShow(false);
    SetShowCount(m_showCount + 1);
    if (m_showCount == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

// Asked at the moment of the draw: a tip that fails here stays ready for a later one.
bool TipGuideInfo::CheckCanUse() const {
    switch (GuideType()) {
        case TipGuideType::Upgrade: {
            const FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
            return line != nullptr && line->GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Research:
            return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        case TipGuideType::Farm:
            return false;
        default:
            return true;
    }
}

}  // namespace catline
