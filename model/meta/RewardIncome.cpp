#include "model/meta/RewardIncome.h"

#include "model/factory/FactoryMgr.h"

namespace catline {

// Without the speed boost: a reward bought during the boost must not be worth three times as
// much as the same reward a minute later.
double RewardIncomePerSecond() { return FactoryMgr::Instance().GetRewardPerSecondIncome(); }

}  // namespace catline
