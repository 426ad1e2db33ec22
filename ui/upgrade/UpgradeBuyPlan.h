// UpgradeBuyPlan: buying research several levels at once (x1, x10 or as many as the balance
// covers): how many levels a choice buys and what it costs, priced before the tap.
#pragma once

#include <string>

#include "model/upgrade/UpgradeInfo.h"

namespace catline {

// 0 stands for "as many as affordable".
enum class BuyAmount : int { One = 1, Ten = 10, Max = 0 };

struct UpgradeBuyPlan {
    int levels = 0;     // levels the choice would buy (at least 1 below the top)
    double cost = 0.0;  // their summed cost
    bool affordable = false;
};

// The plan for the item at its current level against `balance` of its currency. For Max it
// is the most levels the balance covers, or the next level (unaffordable) when none.
UpgradeBuyPlan PlanUpgrade(const UpgradeInfo& item, BuyAmount amount, double balance);
// The balance of the item's currency (cash or diamonds).
double UpgradeBalance(const UpgradeInfo& item);
// Buys the plan level by level through the item's own operation; stops at the first level the
// balance no longer covers. The levels bought.
int BuyUpgrade(UpgradeInfo& item, BuyAmount amount);
// "x1", "x10", "Max".
std::string BuyAmountLabel(BuyAmount amount);
BuyAmount NextBuyAmount(BuyAmount amount);

}  // namespace catline
