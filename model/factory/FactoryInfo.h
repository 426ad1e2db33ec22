#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/table/RefFloor.h"
#include "model/floor/FloorInfo.h"

namespace catline {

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
    // Sum of the unlocked carriages' income per second.
    void RefreshSecondIncome();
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
    // Carriages below level 25 that can be unlocked or upgraded now.
    int GetCanUpgradeCount() const;
    // Moves the stash into cash.
    void CollectCoin();
    // Stores the stash.
    void SaveData();
    // Offline earnings of this line for `offTime` whole seconds.
    void OffTimeGain(int64_t offTime);
    // World reset: empty stash, every carriage locked.
    void Reset();

    // Carriages in table order.
    const std::vector<std::unique_ptr<FloorInfo>>& FloorDic() const { return floorDic; }

    int FactoryID = 0;
    int MAX_FLOOR_COUNT = 10;
    double FloorsPerSecondIncome = 0.0;

private:
    std::string StashKey() const;

    double m_coin = 0.0;
    std::vector<std::unique_ptr<FloorInfo>> floorDic;
};

}  // namespace catline
