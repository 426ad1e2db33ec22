/*
 * Works out what a wheel prize is worth, pays it into CurrencyMgr and gives the weight used by the
 * draw. GetReward takes its amount from GetRewardValue, so both agree as long as the income stays
 * the same.
 */
#include "model/spin/SpinInfo.h"

#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

double SpinInfo::GetRewardValue() const {
    switch (refSpin->RewardType) {
        case RewardType::Coin:
            // At an income of 50 per second, a row Value of 60 gives 3000.
            return FactoryMgr::Instance().GetRewardPerSecondIncome() * refSpin->Value;
        case RewardType::Diamond:
            return refSpin->Value;
        default:
            return 1.0;
    }
}

double SpinInfo::GetReward() const {
    const double value = GetRewardValue();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    switch (refSpin->RewardType) {
        case RewardType::Coin:
            currency.AddCoin(value);
            return value;
        case RewardType::Diamond:
            currency.SetDiamond(currency.Diamond() + value);
            return value;
        default:
            return 0.0;
    }
}

int SpinInfo::Weight() const {
    const bool grantable =
        refSpin->RewardType == RewardType::Coin || refSpin->RewardType == RewardType::Diamond;
    // A negative Probability also weighs 0, so the running sum of the draw cannot go down.
    return grantable && refSpin->Probability > 0 && refSpin->Value > 0 ? refSpin->Probability : 0;
}

}  // namespace catline
