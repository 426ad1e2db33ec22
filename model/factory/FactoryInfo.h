#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/table/RefFloor.h"
#include "model/floor/FloorInfo.h"

namespace catline {

class BoostUseTimeList;

// One train line: its carriages in table order, their summed income per second and the saved
// cash stash the player collects.
class FactoryInfo {
public:
    // Put into STASH_KEY_FORMAT followed by the line id: Factory_FACTORY_COIN_KEY3.
    static constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
    static constexpr std::string_view STASH_KEY_FORMAT = "Factory_{0}";
    static constexpr int MAX_FLOOR_LEVEL = 25;

    // Reads the stash, creates one carriage per row in the given order, sums the income.
    FactoryInfo(int lineId, const std::vector<const RefFloor*>& rows);
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    int MaxFloorLevel() const { return MAX_FLOOR_LEVEL; }

    double Coin() const { return m_coin; }
    // Holds the value rounded half to even; FactoryCoinChange on the current line. Not stored.
    void SetCoin(double value);

    // Each carriage's per-frame step.
    void Update(float deltaTime, float speedMul = 1.0f);
    // What the line's riders pay per second (CountLineIncome), with the effects and boosts
    // running and without them.
    void RefreshSecondIncome();
    // A carriage's part of it, by 0-based position.
    double CarriageSecondIncome(int index, bool withBoosts) const;
    void RefreshProfit();
    void RefreshFloorData();
    // The carriage with that id, or null.
    FloorInfo* GetFloorInfoFromID(int floorID) const;
    // isUnlock: the last carriage in service; else the first one still to buy. Null when none.
    FloorInfo* GetLastFloor(bool isUnlock = true) const;
    bool IsCurrntChooseFactory() const;
    // The first carriage is unlocked.
    bool IsUnlock() const;
    // Every carriage is unlocked.
    bool IsCompleted() const;
    // The last carriage is unlocked.
    bool IsFinished() const;
    int UnlockFloorCount() const;
    // Carriages that can be bought now: those in service below level 25 whose upgrade is
    // affordable, and the next one to unlock when affordable and no permit runs for it.
    int GetCanUpgradeCount() const;
    // Moves the stash into cash.
    void CollectCoin();
    // Adds earnings to the stash; fractions wait until they make a whole coin.
    void FillStash(double amount);
    // Stores the stash.
    void SaveData();
    // Offline earnings of this line for `offTime` whole seconds, credited.
    void OffTimeGain(int64_t offTime);
    // The same figure, not credited, with the boost time owed looked up once by the caller.
    double CountOffTimeGain(int64_t offTime, const BoostUseTimeList& owed) const;
    // World reset: empty stash, every carriage locked.
    void Reset();

    // Carriages in table order.
    const std::vector<std::unique_ptr<FloorInfo>>& FloorDic() const { return floorDic; }

    int FactoryID = 0;
    int MAX_FLOOR_COUNT = 10;
    double FloorsPerSecondIncome = 0.0;
    // The same without the speed boost, the crew member and the timed boosts: what rewards
    // and offline time are priced from.
    double BaseSecondIncome = 0.0;
    // Stop to stop, as the income was worked out.
    double CycleSeconds = 0.0;

private:
    std::string StashKey() const;

    double m_coin = 0.0;
    std::array<double, 10> carriageIncome_{};
    std::array<double, 10> carriageBaseIncome_{};
    // Stash earnings below one coin, not yet in m_coin.
    double stashFraction_ = 0.0;
    std::vector<std::unique_ptr<FloorInfo>> floorDic;
};

}  // namespace catline
