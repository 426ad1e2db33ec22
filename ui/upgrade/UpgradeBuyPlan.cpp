/*
 * Prices a purchase of several levels in advance and carries it out. PlanUpgrade sums the costs
 * from the current level upward without changing the item. BuyUpgrade makes that plan afresh
 * against the present balance, then applies it one level at a time.
 */
#include "ui/upgrade/UpgradeBuyPlan.h"

#include <algorithm>

#include "model/currency/CurrencyMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

double UpgradeBalance(const UpgradeInfo& item) {
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    return item.refUpgrade->UpgradeType == UpgradeType::Epic ? currency.Diamond() : currency.Gold();
}

UpgradeBuyPlan PlanUpgrade(const UpgradeInfo& item, BuyAmount amount, double balance) {
    UpgradeBuyPlan plan;
    const RefUpgrade& row = *item.refUpgrade;
    const int room = row.Max - item.Lv();
    // At the top level the default plan goes back: no levels, no cost, not affordable.
    if (room <= 0) return plan;
    // Max is 0 as a number, so it is tested before the cast. Ten with only 4 levels of room wants
    // 4.
    const int wanted = amount == BuyAmount::Max ? room : std::min(room, static_cast<int>(amount));
    float discount = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost);
    // A research cost item lowers the price of its own next levels as it goes.
    const float discountStep = row.ProfitType == ProfitType::ResearchCost ? row.Profit : 0.0f;
    for (int i = 0; i < wanted; ++i) {
        const double next = item.GetCostAt(item.Lv() + i, discount);
        // Max stops before the level that would pass the balance: costs 10, 20 and 40 against 35
        // give 2 levels for 30. The first level is always taken, so there is a price to show. One
        // and Ten never stop early, which makes them all or nothing.
        if (amount == BuyAmount::Max && i > 0 && plan.cost + next > balance) break;
        plan.cost += next;
        ++plan.levels;
        discount += discountStep;
    }
    plan.affordable = plan.levels > 0 && balance >= plan.cost;
    return plan;
}

int BuyUpgrade(UpgradeInfo& item, BuyAmount amount) {
    const UpgradeBuyPlan plan = PlanUpgrade(item, amount, UpgradeBalance(item));
    if (!plan.affordable) return 0;
    int bought = 0;
    // Each Upgrade changes the item, so CanUpgrade is asked again before the next level, and the
    // result may be below plan.levels.
    while (bought < plan.levels && item.CanUpgrade()) {
        item.Upgrade(false);
        ++bought;
    }
    return bought;
}

std::string BuyAmountLabel(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::One:
            return "x1";
        case BuyAmount::Ten:
            return "x10";
        case BuyAmount::Max:
            return "Max";
    }
    return "x1";
}

BuyAmount NextBuyAmount(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::One:
            return BuyAmount::Ten;
        case BuyAmount::Ten:
            return BuyAmount::Max;
        case BuyAmount::Max:
            return BuyAmount::One;
    }
    return BuyAmount::One;
}

}  // namespace catline
