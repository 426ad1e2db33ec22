#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefFloor.h"
#include "model/floor/FloorState.h"

namespace catline {

class FactoryInfo;

// One carriage of a line: its saved progress, the figures derived from it (trip income, trip
// time, unlock, skip, upgrade and seat prices) and its transactions.
class FloorInfo {
public:
    static constexpr std::string_view FLOOR_LEVEL = "FLOOR_LEVEL";
    static constexpr std::string_view FLOOR_SIT_COUNT = "FLOOR_SIT_COUNT";
    static constexpr std::string_view FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";
    static constexpr std::string_view FLOOR_PRESTIGE_LEVEL = "FLOOR_PRESTIGE_LEVEL";
    static constexpr std::string_view BUILD_FLOOR = "BUILD_FLOOR";
    // Base key, carriage id, line id.
    static constexpr std::string_view SAVE_KEY_FORMAT = "{0}_{1}_{2}";

    static constexpr float BASE_SPEED = 0.55f;
    // Fares were raised fivefold when income came to mean what riders pay.
    static constexpr int BASE_DATA_MUL = 10;
    static constexpr int BASE_GAIN = 10;
    static constexpr int DISTANCE = 2;
    static constexpr int BASE_LEVEL_GAIN = 7;
    static constexpr int STEP_MUL = 5;
    static constexpr int INCOME_BOOST_MUL = 3;
    static constexpr int INCOME_NORMAL_MUL = 1;
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr float REFRESH_TIME = 1.0f;
    static constexpr int NEW_BALANCE_MUL = 3;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int SIT_COST_MUL = 3;
    static constexpr int MAX_LEVEL = 25;

    // Loads the saved state (finishing a rebuild cut short by a stop) and computes its figures.
    FloorInfo(FactoryInfo* factoryInfo, const RefFloor* refFloor);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    // Saved properties: every write stores its key at once.
    int Level() const { return m_level; }
    // Also keeps CurStepLevel in step.
    void SetLevel(int value);
    int SitCount() const { return m_sitCount; }
    // Also sends RefreshFloorSitView.
    void SetSitCount(int value);
    int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(int64_t value);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int value);
    bool Building() const { return m_building; }
    void SetBuilding(bool value);

    const RefFloor* GetRefFloor() const { return refFloor; }
    FactoryInfo* GetFactoryInfo() const { return factoryInfo; }
    double gain() const { return m_gain; }

    // Per frame while a countdown runs: the once-a-second check (speedMul is not applied).
    void Update(float deltaTime, float speedMul = 1.0f);
    // Re-reads research and achievement inputs, then RefreshData.
    void RefreshProfit();
    // Prestige multiplier, trip time, gain and countdown length.
    void RefreshData();
    // What this carriage's riders pay per second, from its line's cycle (with the speed boost,
    // the crew member and the timed boosts running, unless left out).
    double GetPerSecondIncome(bool withBoosts = true) const;
    // What one passenger pays now: the gain times the timed boosts, and more under the speed
    // boost.
    double GetFare() const;
    double GetUnlockCost() const;
    // Carriage 1, or the first carriage of the current world's starting line.
    bool IsFreeCost() const;
    bool CanUnlock() const;
    // Pays the unlock cost on every accepted call; with a countdown the first call starts it and
    // answers false, a second call after it ended unlocks. Refused while it still runs.
    bool TryUnlock(bool skipTime = false, bool _isAdUnlock = false);
    // Countdown progress 0 to 1, single precision.
    float GetUnlockTimeProgress() const;
    // 5 diamonds per whole remaining minute, plus 5.
    double GetSkipUnlockTimeCost() const;
    bool CanSkipUnlockTime() const;
    // A permit was bought and its countdown has not ended yet.
    bool CountdownRunning() const;
    // Accepted only while the countdown runs.
    bool TrySkipUnlockTime(UnLockType type);
    double GetUpgradeCost() const;
    bool CanUpgrade() const;
    bool TryUpgrade();
    // The level-up step shared by unlock and upgrade.
    void UpgradeSuccess();
    bool IsMax() const;
    double GetUnlockSitPrice() const;
    // Fully levelled with rebuilds left.
    bool CanReset() const;
    bool IsPrestigeMax() const;
    // 4 to the power `_lv` (the prestige level when 0).
    double GetPrestigeProfit(int _lv = 0) const;
    // Starts a rebuild (its scene animation plays).
    void Build();
    // The rebuild animation ended: the prestige step.
    void BuildFinish();
    void PrestigeUpgrade();
    // World reset: back to a locked carriage.
    void Reset();
    // Credits one passenger's fare (GetFare).
    void AddCoin();
    // Display step 1 to 5 and the progress inside it.
    int GetShowStep() const;
    float GetStepProgress() const;
    // Position in the line, 1 to 10.
    int GetFloorID() const;
    // 0-based position in the line.
    int GetFloorIndex() const;
    // The line's first carriage.
    bool IsFreeFloor() const;
    int GetProductID() const;
    bool IsUnlock() const { return m_level > 0; }

    int CurStepLevel = 1;
    FloorState State = FloorState::Lock;
    // Countdown length in minutes.
    float TotalUnlockTime = 0.0f;
    bool IsAdUnlock = false;
    float achieveProfit = 1.0f;
    float productTime = 0.0f;
    float minuteToSecond = 60.0f;
    int baseCost = 10;
    int baseCostMul = 2;
    float curTime = 0.0f;
    double CurPrestigeProfit = 1.0;
    float ConveyorSpeedMul = 1.0f;
    float productPriceMul = 1.0f;
    float efficiencyMul = 1.0f;
    float revenueMul = 1.0f;

private:
    std::string SaveKey(std::string_view baseKey) const;
    // The carriage id n (FloorID of the row).
    int FloorNumber() const;
    // n mod 10, 0 read as 10.
    int Position() const;
    // The stored int under baseKey, logged and clamped when outside [low, high].
    int ReadInRange(std::string_view baseKey, int defaultValue, int low, int high) const;
    // The once-a-second countdown check; `skipped` counts the countdown as over.
    void CheckUnlockTime(bool skipped);
    // Carriages per line (the line's count, 10 without a line).
    int LineFloorCount() const;
    bool IsCurrentLine() const;
    // 1 + c + s of the upgrade and seat prices, in single precision.
    float PriceFactor() const;

    int m_level = 0;
    int m_sitCount = 1;
    int64_t m_unlockTime = 0;
    int m_prestigeLv = 0;
    bool m_building = false;
    const RefFloor* refFloor = nullptr;
    FactoryInfo* factoryInfo = nullptr;
    double m_gain = 0.0;
};

}  // namespace catline
