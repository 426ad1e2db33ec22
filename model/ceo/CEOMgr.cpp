/*
 * Builds one CEO per table row, sells hires for diamonds and caches the summed skill bonus of each
 * type. A hire is an upgrade from level 0: the CEO stores its new level and sends CEOUpgrade, and
 * the handler here rebuilds the sums. The cached bonuses therefore follow level changes only while
 * that handler is registered. The stored hire count sets the price of the next random hire.
 */
#include "model/ceo/CEOMgr.h"

#include <limits>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/currency/CurrencyMgr.h"

namespace catline {
namespace {

constexpr double kHirePriceStep = 20.0;

}  // namespace

void CEOMgr::Init() {
    // A negative count would make the next hire pay the player.
    m_hireCount =
        LocalSave::GetIntInRange(HIRE_CEO_COUNT_KEY, 0, 0, std::numeric_limits<int>::max());
    infoList.clear();
    infoList.reserve(RefCEO::cacheMap.size());
    // Each CEO keeps a pointer to its row, so the table must outlive this list.
    for (const auto& [index, row] : RefCEO::cacheMap) infoList.emplace_back(&row);
    RefreshAddition();
    InitMsg();
}

void CEOMgr::InitMsg() {
    Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::Clear() { ClearMsg(); }

void CEOMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::OnCEOUpgrade(MsgArgs /*args*/) { RefreshAddition(); }

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, value);
}

void CEOMgr::RefreshAddition() {
    // The sums restart from zero, so running this again counts no level twice. Add 0.5 at level 2
    // and Add 0.25 at level 4 on one type give 2.0.
    additionDic.fill(0.0f);
    for (const CEOInfo& ceo : infoList) {
        for (const RefCEOSkill* skill : ceo.skillList) {
            const auto type = static_cast<size_t>(skill->CEOSkillType);
            // A negative type turns into a huge size_t, so this one test covers both ends of the
            // array.
            if (type >= additionDic.size()) continue;
            additionDic[type] += ceo.GetSkillAddition(*skill);
        }
    }
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    const auto index = static_cast<size_t>(type);
    return index < additionDic.size() ? additionDic[index] : 0.0f;
}

double CEOMgr::GetHireCost(int buidingID) const {
    // With no building id the first paid hire costs 0, and after three paid hires the next costs
    // 60.
    return kHirePriceStep * (buidingID != 0 ? buidingID : m_hireCount);
}

bool CEOMgr::CanHire(int buidingID) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return;
    std::vector<CEOInfo*> candidates;
    int total = 0;
    for (CEOInfo& ceo : infoList) {
        if (ceo.Lv() > 0) continue;
        candidates.push_back(&ceo);
        total += ceo.refCEO->Probability;
    }
    // Leaving before the payment keeps the diamonds and the count unchanged when every CEO is
    // already hired.
    if (candidates.empty()) return;
    if (!fix) {
        // The price uses the count before it is raised, the same figure CanHire tested above.
        CurrencyMgr::Instance().AddDiamond(-kHirePriceStep * m_hireCount);
        SetHireCount(m_hireCount + 1);
    }
    CEOInfo* chosen = nullptr;
    // The first hire is always the table's first CEO, unless it was hired some other way:
    // a hire must bring a new CEO.
    if (m_hireCount == 1 && candidates.front() == &infoList.front()) {
        chosen = candidates.front();
    } else {
        // Each candidate owns a span as wide as its Probability. With 10, 30 and 60, a draw of 25
        // passes the first running sum of 10 and stops at 40, the second candidate.
        const int r = ToolMgr::Instance().RangeWithMax(1, total);
        int running = 0;
        for (CEOInfo* ceo : candidates) {
            running += ceo->refCEO->Probability;
            if (r <= running) {
                chosen = ceo;
                break;
            }
        }
        // A draw above the final running sum falls to the last candidate, so chosen is not null
        // below.
        if (!chosen) chosen = candidates.back();
    }
    chosen->Upgrade(true);
}

void CEOMgr::HireCEO(CEOInfo& ceo) {
    const int building = ceo.refCEO ? ceo.refCEO->BuildingID : 0;
    // The hire count stays as it is, so this hire does not raise the price of later random ones.
    CurrencyMgr::Instance().AddDiamond(-GetHireCost(building));
    ceo.Upgrade(true);
}

bool CEOMgr::HasCEOLock() const {
    for (const CEOInfo& ceo : infoList) {
        if (ceo.refCEO->CEOType == CEOType::None && ceo.Lv() <= 0) return true;
    }
    return false;
}

CEOInfo* CEOMgr::GetInfo(int index) {
    for (CEOInfo& ceo : infoList) {
        if (ceo.refCEO->Index == index) return &ceo;
    }
    return nullptr;
}

bool CEOMgr::CanUnlockOrUpgrade() const {
    for (const CEOInfo& ceo : infoList) {
        if (ceo.Lv() > 0 ? ceo.CanUpgrade() : CanHire(ceo.refCEO->BuildingID)) return true;
    }
    return false;
}

void CEOMgr::Reset() {
    SetHireCount(0);
    for (CEOInfo& ceo : infoList) ceo.Reset();
    // CEOInfo::Reset sends no CEOUpgrade, so the sums have to be rebuilt directly.
    RefreshAddition();
}

}  // namespace catline
