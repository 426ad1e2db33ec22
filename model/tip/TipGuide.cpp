/*
 * Chooses which guide tip comes out and starts the second pass. Each tip counts down in its own
 * m_Update, and RandomTip draws among the ready ones when the group's timer is due. A first tap
 * sends TryResetTipGuide, which brings control back here to TryReset. InitMsg and ClearMsg must be
 * paired, since the registered callback is bound to this object.
 */
#include "model/tip/TipGuide.h"

#include <vector>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"

namespace catline {
namespace {

TipGuideInfo& AsGuide(const std::unique_ptr<TipInfo>& tip) {
    return static_cast<TipGuideInfo&>(*tip);
}

}  // namespace

void TipGuide::InitDic() {
    infoList.clear();
    // Clearing the list destroys the tips, so the old pointer must go with them.
    lastGuideInfo = nullptr;
    curShowCount = 0;
    curRandomTime = 0.0f;
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        if (!IsEnumMember(row.TipGuideType)) {
            engine::Log::Error("RefTipGuide " + std::to_string(index) + " has an unknown type " +
                               EnumName(row.TipGuideType));
            continue;
        }
        if (row.TipGuideType == TipGuideType::Farm) continue;
        auto tip = std::make_unique<TipGuideInfo>(this, &row);
        tip->Init();
        infoList.push_back(std::move(tip));
    }
}

void TipGuide::InitMsg() {
    Send::RegisterMsg(SendType::TryResetTipGuide,
                      BroadcastCallBack::Of<&TipGuide::OnTryResetTipGuide>(this));
}

void TipGuide::ClearMsg() {
    Send::UnregisterMsg(SendType::TryResetTipGuide,
                        BroadcastCallBack::Of<&TipGuide::OnTryResetTipGuide>(this));
}

bool TipGuide::IsCanShow() const {
    for (const auto& tip : infoList) {
        if (AsGuide(tip).IsShow()) return true;
    }
    return false;
}

void TipGuide::m_Update(float deltaTime) {
    // While two tips are out or none is left in the pass, the countdowns of the tips stand still
    // as well.
    if (curShowCount >= maxShowCount || !IsCanShow()) return;
    for (const auto& tip : infoList) tip->m_Update(deltaTime);
    curRandomTime += deltaTime;
    if (curRandomTime < randomTime) return;
    // Cleared even if RandomTip then finds no candidate, so the next try comes a full randomTime
    // later.
    curRandomTime = 0.0f;
    RandomTip();
}

void TipGuide::RandomTip() {
    std::vector<TipGuideInfo*> candidates;
    for (const auto& tip : infoList) {
        TipGuideInfo& guide = AsGuide(tip);
        if (&guide != lastGuideInfo && guide.canUse && guide.IsShow() && guide.CheckCanUse()) {
            candidates.push_back(&guide);
        }
    }
    if (candidates.empty()) return;
    // Range leaves out its upper bound, so the size itself is never used as a position.
    TipGuideInfo* pick = candidates[static_cast<size_t>(
        ToolMgr::Instance().Range(0, static_cast<int>(candidates.size())))];
    lastGuideInfo = pick;
    pick->Use();
}

void TipGuide::OnTryResetTipGuide(MsgArgs /*args*/) { TryReset(); }

void TipGuide::TryReset() {
    // One tip not yet tapped keeps the pass open for the whole group.
    if (IsCanShow()) return;
    for (const auto& tip : infoList) {
        if (tip->IsCanReset()) tip->Reset();
    }
}

}  // namespace catline
