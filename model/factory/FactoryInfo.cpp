#include "model/factory/FactoryInfo.h"

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/Format.h"
#include "model/currency/CurrencyMgr.h"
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
    RefreshSecondIncome();
}

std::string FactoryInfo::StashKey() const {
    return FormatComposite(STASH_KEY_FORMAT,
                           {std::string(FACTORY_COIN_KEY) + std::to_string(FactoryID)});
}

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
    double sum = 0.0;
    for (const auto& floor : floorDic) {
        if (floor->Level() >= 1) sum += floor->GetPerSecondIncome();
    }
    FloorsPerSecondIncome = sum;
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
        if (floor->Level() <= MAX_FLOOR_LEVEL - 1 && (floor->CanUnlock() || floor->CanUpgrade())) {
            ++count;
        }
    }
    return count;
}

void FactoryInfo::CollectCoin() {
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0.0);
}

void FactoryInfo::SaveData() { LocalSave::SetDouble(StashKey(), m_coin); }

void FactoryInfo::OffTimeGain(int64_t offTime) {
    if (offTime < 1 || FloorsPerSecondIncome <= 0.0) return;
    const OfflineMgr& offline = OfflineMgr::Instance();
    const double reward = offline.CountBoostReward(FloorsPerSecondIncome, offTime) *
                          static_cast<double>(offline.GetOffTimeRewardMul());
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetGold(currency.Gold() + reward);
}

void FactoryInfo::Reset() {
    SetCoin(0.0);
    for (const auto& floor : floorDic) floor->Reset();
    RefreshSecondIncome();
}

}  // namespace catline
