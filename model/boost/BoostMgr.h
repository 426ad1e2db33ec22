#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefEnums.h"
#include "model/boost/BoostInfo.h"
#include "model/boost/BoostTimer.h"

namespace catline {

// Boost time still owed at the last save for one boost kind.
struct BoostUseTime {
    float multiple = 1.0f;
    int64_t time = 0;
};

// The owed boost kinds, at most one per kind, held without allocating: offline earnings ask
// for them once per line.
class BoostUseTimeList {
public:
    static constexpr size_t kCapacity = 9;

    void push_back(BoostUseTime entry) {
        if (count_ < kCapacity) entries_[count_++] = entry;
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const BoostUseTime& operator[](size_t i) const { return entries_[i]; }
    BoostUseTime* begin() { return entries_.data(); }
    BoostUseTime* end() { return entries_.data() + count_; }
    const BoostUseTime* begin() const { return entries_.data(); }
    const BoostUseTime* end() const { return entries_.data() + count_; }

private:
    std::array<BoostUseTime, kCapacity> entries_{};
    size_t count_ = 0;
};

// Keeps one timer per boost kind and one backpack per boost row, sums the running multipliers
// and paces the fly-in reward.
class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    // Backpacks in table order, timers in BoostType order, the total, then the handlers.
    void Init();
    // SaveGame records the save time in every timer; HideFlyReward restarts the pacing.
    void InitMsg();
    void Clear();
    void ClearMsg();
    // Per frame, after the world manager: the timers, then the fly-in pacing.
    void Update();
    void UpdateFlyTime(float deltaTime);

    // The total multiplier; 1 before the first sum.
    float GetTotalMul() const;
    // Sum of the running multipliers (1 when none); sends TotalBoostMulChange when it changed.
    void SetTotalMul();
    // One boost of row `index` into the backpack, and used at once when `use`.
    void AddBoost(int index, bool use = true, bool showTip = true);
    // Extends the timer of that kind; nothing when there is none.
    void AddTime(BoostType type, int64_t time);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType type);
    // Kinds still owed boost time at the last save (at least 1 s), shortest first; equal
    // times keep the timer order.
    BoostUseTimeList GetUseTimeDic() const;
    // "x6" while more than x1 runs, else "".
    std::string GetBoostMulDes() const;

    std::vector<BoostInfo> infoList;
    std::vector<BoostTimer> timerList;
    bool IsShowFly = false;
    float TotalMul = 0.0f;
    float curShowFlyTime = 0.0f;

private:
    void OnSaveGame(MsgArgs args);
    void OnHideFlyReward(MsgArgs args);
};

}  // namespace catline
