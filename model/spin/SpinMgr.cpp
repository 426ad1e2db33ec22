/*
 * Loads the wheel's prizes, draws one by weight and tracks the daily free spin and the prize still
 * owed. Init must run first, as the draw and the look-ups use the list and total it builds. A turn
 * goes from GetSpinIndex to SetPending, which stores the drawn Index, and PayPending later grants
 * it.
 */
#include "model/spin/SpinMgr.h"

#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/DateTime.h"
#include "framework/tools/ToolMgr.h"
#include "model/meta/StoredValue.h"

namespace catline {

void SpinMgr::Init() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, row] : RefSpin::cacheMap) {
        // Added before its weight is tested, so undrawable prizes keep their place and positions
        // still match the table order.
        infoList.emplace_back(&row);
        const int weight = infoList.back().Weight();
        if (weight == 0 && row.Probability != 0) {
            engine::Log::Warning("Spin prize " + std::to_string(index) +
                                 " cannot be granted and is never drawn");
        }
        // The total stays within an int whatever the table holds.
        if (weight > std::numeric_limits<int>::max() - totalProbability) {
            engine::Log::Error("Spin weights too large, prize " + std::to_string(index) +
                               " is never drawn");
            continue;
        }
        totalProbability += weight;
    }
    if (totalProbability == 0) engine::Log::Error("Spin table has no prize to draw");
}

int SpinMgr::GetSpinIndex() {
    if (totalProbability <= 0) return 0;
    // With weights 10, 30 and 60 the total is 100; a draw of 45 passes the running sums 10 and 40
    // and stops at 100, the third prize. Starting from 1 keeps out a leading prize of weight 0,
    // whose running sum is still 0.
    const int r = ToolMgr::Instance().RangeWithMax(1, totalProbability);
    int running = 0;
    for (const SpinInfo& info : infoList) {
        running += info.Weight();
        if (running >= r) {
            engine::Log::Info("Get Spin: " + std::to_string(info.refSpin->Index));
            return info.refSpin->Index;
        }
    }
    return 0;
}

// The pointer is into infoList, so it must not be kept across another Init.
const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    const int position = GetSpinPosition(index);
    return position < 0 ? nullptr : &infoList[static_cast<size_t>(position)];
}

int SpinMgr::GetSpinPosition(int index) const {
    for (size_t i = 0; i < infoList.size(); ++i) {
        if (infoList[i].refSpin->Index == index) return static_cast<int>(i);
    }
    return -1;
}

// 86400000 is the number of milliseconds in a day.
int SpinMgr::Today() { return static_cast<int>(DateTime::Now().Date().ms / 86400000); }

// If today is day 20000, a stored 19999 gives a free spin, 20000 and 20001 do not, and 20002 does
// again. Day 0 counts as long past.
bool SpinMgr::HasFreeSpin() const {
    int day = 0;
    ReadStoredInt(FREE_SPIN_DAY_KEY, 0, 0, std::numeric_limits<int>::max(), day);
    const int today = Today();
    // A clock set back a day waits for that day to pass; a stamp further ahead is damage.
    return day < today || day > today + 1;
}

void SpinMgr::UseFreeSpin() { LocalSave::SetInt(FREE_SPIN_DAY_KEY, Today()); }

void SpinMgr::SetPending(int index) {
    LocalSave::SetInt(PENDING_SPIN_KEY, index);
    // Saved at once, so that a quit while the wheel turns still finds the prize owed.
    LocalSave::SaveAll();
}

bool SpinMgr::HasPending() const { return LocalSave::GetInt(PENDING_SPIN_KEY, -1) >= 0; }

const SpinInfo* SpinMgr::PayPending(double& value) {
    value = 0.0;
    const int index = LocalSave::GetInt(PENDING_SPIN_KEY, -1);
    if (index < 0) return nullptr;
    // Cleared before the look-up and the payment, so the same debt is not paid twice and an Index
    // no longer in the table is forgotten too.
    LocalSave::SetInt(PENDING_SPIN_KEY, -1);
    const SpinInfo* info = GetSpinInfo(index);
    if (info == nullptr) {
        engine::Log::Warning("Owed spin prize " + std::to_string(index) + " is no prize; dropped");
        return nullptr;
    }
    value = info->GetReward();
    return info;
}

}  // namespace catline
