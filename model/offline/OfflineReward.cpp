/*
 * Keeps one stored sum of offline cash that Add raises and Collect pays out and empties, with
 * CollectWithDiamonds charging diamonds for a triple Collect.
 */
#include "model/offline/OfflineReward.h"

#include "framework/save/LocalSave.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/meta/StoredValue.h"

namespace catline {

double OfflineReward::Pending() {
    double pending = 0.0;
    ReadStoredNumber(OFFLINE_REWARD_KEY, 0.0, 0.0, 1e300, pending);
    return pending;
}

double OfflineReward::Add(int64_t offlineSeconds) {
    // A negative absence counts as 0 seconds. At an income of 50, 600 seconds add 30000 to what
    // already waits.
    const double reward = FactoryMgr::Instance().GetRewardPerSecondIncome() *
                          static_cast<double>(offlineSeconds > 0 ? offlineSeconds : 0);
    return StoreNumber(OFFLINE_REWARD_KEY, Pending() + reward);
}

double OfflineReward::Collect(int multiple) {
    const double paid = Pending() * multiple;
    // Cleared first: whatever AddCoin's listeners do, the reward is paid once.
    StoreNumber(OFFLINE_REWARD_KEY, 0.0);
    if (paid > 0.0) CurrencyMgr::Instance().AddCoin(paid);
    return paid;
}

bool OfflineReward::CollectWithDiamonds() {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Tested before anything is taken; exactly kDiamondCost is enough.
    if (currency.Diamond() < kDiamondCost) return false;
    currency.AddDiamond(-kDiamondCost);
    Collect(3);
    return true;
}

}  // namespace catline
