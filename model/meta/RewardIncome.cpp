#include "model/meta/RewardIncome.h"

#include "model/factory/FactoryMgr.h"

namespace catline {

double RewardIncomePerSecond() { return FactoryMgr::Instance().FactorysPerSecondIncome; }

}  // namespace catline
