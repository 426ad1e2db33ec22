#pragma once

#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "model/spin/SpinInfo.h"

namespace catline {

// The wheel's prizes and their draw by weight, and the one free spin of each calendar day.
class SpinMgr : public Singleton<SpinMgr> {
public:
    static constexpr std::string_view FREE_SPIN_DAY_KEY = "FreeSpinDay";
    // The prize drawn for a turn of the wheel not yet paid (-1: none). A quit while the wheel
    // turns would otherwise lose the prize and the spin that paid for it.
    static constexpr std::string_view PENDING_SPIN_KEY = "SpinPending";

    // The prizes in table order and their total weight; rows that cannot be drawn are logged.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    // Whether there is a prize to draw at all.
    bool CanSpin() const { return totalProbability > 0; }
    // The Index of a prize drawn by weight (logs "Get Spin: <index>"); 0 when none can be drawn.
    int GetSpinIndex();
    // The prize with that Index, or null.
    const SpinInfo* GetSpinInfo(int index) const;
    // Position of the prize in the table order, -1 when there is none.
    int GetSpinPosition(int index) const;

    // The free spin of today has not been taken yet.
    bool HasFreeSpin() const;
    // Takes today's free spin (stored).
    void UseFreeSpin();

    // Keeps the drawn prize as owed, on disk at once (with the spin that paid for it).
    void SetPending(int index);
    // Pays the owed prize at the income of this moment and forgets it; null when none was owed
    // (or it names no prize). `value` gets what was paid.
    const SpinInfo* PayPending(double& value);
    bool HasPending() const;

    std::vector<SpinInfo> infoList;
    int totalProbability = 0;

private:
    // Days since 1970 of the device's local calendar.
    static int Today();
};

}  // namespace catline
