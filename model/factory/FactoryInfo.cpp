/*
 * Runs one line of carriages: it builds them from table rows, keeps the cash waiting in the line's
 * stash and caches what the line earns per second. Cash enters through FillStash and leaves
 * through CollectCoin, which pays it into the currency balance; offline earnings skip the stash
 * and go straight to gold. The income figures are snapshots taken by RefreshSecondIncome, and
 * offline earnings start from its unboosted one. Stash changes stay in memory until SaveData
 * writes them.
 */
#include "model/factory/FactoryInfo.h"

#include <cmath>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/Format.h"
#include "model/boost/BoostMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/economy/LineIncome.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"

namespace catline {

FactoryInfo::FactoryInfo(int lineId, const std::vector<const RefFloor*>& rows) {
    MAX_FLOOR_COUNT = 10;
    FactoryID = lineId;
    // A damaged stash logs an error and reads as 0.
    m_coin = LocalSave::GetAmount(StashKey());
    floorDic.reserve(rows.size());
    for (const RefFloor* row : rows) {
        if (row == nullptr) continue;
        floorDic.push_back(std::make_unique<FloorInfo>(this, row));
    }
    // Must come after the loop, since the income is summed over floorDic.
    RefreshSecondIncome();
}

std::string FactoryInfo::StashKey() const {
    return FormatComposite(STASH_KEY_FORMAT,
                           {std::string(FACTORY_COIN_KEY) + std::to_string(FactoryID)});
}

// Rounds half to even, so 2.5 becomes 2 and 3.5 becomes 4. The message goes out only for the line
// currently chosen.
void FactoryInfo::SetCoin(double value) {
    m_coin = RoundHalfEven(value);
    if (IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::FactoryCoinChange, {MsgValue(FactoryID)});
    }
}

void FactoryInfo::Update(float deltaTime, float speedMul) {
    for (const auto& floor : floorDic) floor->Update(deltaTime, speedMul);
}

void FactoryInfo::RefreshSecondIncome() {
    const LineIncome now = CountLineIncome(*this, CurrentIncomeConditions());
    // Default conditions mean no speed boost, no crew member and a multiplier of 1; the line's own
    // research and carriage gains still count.
    const LineIncome base = CountLineIncome(*this, IncomeConditions{});
    FloorsPerSecondIncome = now.cashPerSecond;
    BaseSecondIncome = base.cashPerSecond;
    CycleSeconds = now.cycleSeconds;
    for (size_t i = 0; i < carriageIncome_.size(); ++i) {
        carriageIncome_[i] = now.carriages[i].cashPerSecond;
        carriageBaseIncome_[i] = base.carriages[i].cashPerSecond;
    }
}

// `index` is the position from 0, one less than the carriage's floor ID; out of range gives 0.
double FactoryInfo::CarriageSecondIncome(int index, bool withBoosts) const {
    if (index < 0 || index >= static_cast<int>(carriageIncome_.size())) return 0.0;
    const auto i = static_cast<size_t>(index);
    return withBoosts ? carriageIncome_[i] : carriageBaseIncome_[i];
}

void FactoryInfo::RefreshProfit() {
    for (const auto& floor : floorDic) floor->RefreshProfit();
}

void FactoryInfo::RefreshFloorData() {
    for (const auto& floor : floorDic) floor->RefreshData();
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    for (const auto& floor : floorDic) {
        if (floor->GetRefFloor()->FloorID == floorID) return floor.get();
    }
    return nullptr;
}

// With true, the last unlocked carriage in list order; with false, the first one not unlocked.
// Null when there is none.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* last = nullptr;
    for (const auto& floor : floorDic) {
        if (isUnlock) {
            if (floor->State == FloorState::Unlock) last = floor.get();
        } else if (floor->State != FloorState::Unlock) {
            return floor.get();
        }
    }
    return last;
}

bool FactoryInfo::IsCurrntChooseFactory() const {
    return FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID);
}

bool FactoryInfo::IsUnlock() const {
    if (floorDic.empty()) {
        engine::Log::Error("floorDic count is Error!");
        return false;
    }
    return floorDic.front()->Level() > 0;
}

bool FactoryInfo::IsCompleted() const {
    for (const auto& floor : floorDic) {
        if (floor->Level() <= 0) return false;
    }
    return true;
}

// Looks at the last carriage alone, unlike IsCompleted, which checks each one; both are true for a
// line without carriages.
bool FactoryInfo::IsFinished() const { return floorDic.empty() || floorDic.back()->Level() >= 1; }

int FactoryInfo::UnlockFloorCount() const {
    int count = 0;
    for (const auto& floor : floorDic) {
        if (floor->Level() > 0) ++count;
    }
    return count;
}

int FactoryInfo::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& floor : floorDic) {
        if (floor->State == FloorState::Unlock && floor->CanUpgrade()) ++count;
    }
    // Carriages are bought in order, and a running permit cannot be bought again.
    const FloorInfo* next = GetLastFloor(false);
    if (next != nullptr && next->CanUnlock() && !next->CountdownRunning()) ++count;
    return count;
}

void FactoryInfo::CollectCoin() {
    // Pays out before SetCoin clears the amount; the fraction held by FillStash stays for later.
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0.0);
}

void FactoryInfo::FillStash(double amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0.0)) return;
    stashFraction_ += amount;
    const double whole = std::floor(stashFraction_);
    if (whole < 1.0) return;
    // SetCoin rounds, so small amounts would vanish if added directly. Two fills of 0.6 make 1.2:
    // 1 goes to the stash and 0.2 waits here.
    stashFraction_ -= whole;
    SetCoin(m_coin + whole);
}

void FactoryInfo::SaveData() { LocalSave::SetDouble(StashKey(), m_coin); }

double FactoryInfo::CountOffTimeGain(int64_t offTime, const BoostUseTimeList& owed) const {
    // The speed boost is a frame timer and stands still while the game is away.
    if (offTime < 1 || BaseSecondIncome <= 0.0) return 0.0;
    const OfflineMgr& offline = OfflineMgr::Instance();
    return offline.CountBoostReward(BaseSecondIncome, offTime, owed) *
           static_cast<double>(offline.GetOffTimeRewardMul());
}

void FactoryInfo::OffTimeGain(int64_t offTime) {
    const double reward = CountOffTimeGain(offTime, BoostMgr::Instance().GetUseTimeDic());
    if (reward <= 0.0) return;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // SetGold rather than AddCoin, so offline earnings don't count toward earn missions.
    currency.SetGold(currency.Gold() + reward);
}

void FactoryInfo::Reset() {
    SetCoin(0.0);
    stashFraction_ = 0.0;
    for (const auto& floor : floorDic) floor->Reset();
    // Runs after the carriages are reset, because the income is worked out from their levels and
    // rows.
    RefreshSecondIncome();
}

}  // namespace catline
