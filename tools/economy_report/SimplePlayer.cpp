/*
 * Picks the simulated player's next purchase from the live game managers and carries it out.
 * Choose gathers candidates for the current line, for research and, when that line is complete,
 * for the next line; Consider keeps the one with the lowest Score. Scores use the cash and income
 * of the moment, so a choice should be made afresh after either changes. A Purchase holds plain
 * pointers to floors and research owned elsewhere and must not outlive them. Choose may return
 * something not yet affordable, and Buy reports whether the model took it.
 */
#include "SimplePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "framework/table/RefProduct.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline::report {
namespace {

constexpr int kMaxLevel = 25;

float SpeedAt(int level) {
    const RefProduct* row = RefProduct::cacheMap.Find(level);
    // A missing row or a speed of zero falls back to the base speed, so a gap in the table cannot
    // put a zero under the division in NominalIncomeAt.
    return row != nullptr && row->Speed > 0.0f ? row->Speed : FloorInfo::BASE_SPEED;
}

// Level 1 gives 10 and level 2 gives 17, so at equal speed the first upgrade multiplies income by
// 1.7.
double LevelTerm(int level) { return 7.0 * (level - 1) + 10.0; }

double ValuePerCost(double income, double cost) {
    return cost <= 0.0 ? std::numeric_limits<double>::infinity() : income / cost;
}

// Seconds until the purchase has paid for itself, counting the wait to afford it: the
// player's measure of income per cost.
double Score(const Purchase& p) {
    // Written as a negated test so that NaN also ends up as the worst score.
    if (!(p.value > 0.0)) return std::numeric_limits<double>::infinity();
    if (std::isinf(p.value)) return 0.0;
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    const double missing = std::max(0.0, p.cost - currency.Gold());
    // With 200 cash, 10 income per second and a purchase costing 500 that adds 25 per second, the
    // value is 0.05: a wait of 30 s plus 20 s to pay back scores 50. Without income, missing cash
    // can never be earned, so the wait is infinite.
    const double wait = missing <= 0.0 ? 0.0
                        : income > 0.0 ? missing / income
                                       : std::numeric_limits<double>::infinity();
    return wait + 1.0 / p.value;
}

// Keeps the better of two purchases; a free one beats everything.
void Consider(Purchase& best, const Purchase& candidate) {
    if (candidate.kind == Purchase::Kind::None || !(candidate.value > 0.0)) return;
    // The strict comparison leaves a tie with the candidate offered first, so the order of the
    // calls in Choose matters. The first valid candidate is taken even when its score is infinite.
    if (best.kind == Purchase::Kind::None || Score(candidate) < Score(best)) best = candidate;
}

// The next carriage to buy on a line as a purchase, or None while its permit runs.
Purchase UnlockCandidate(FloorInfo& floor, int line) {
    Purchase p;
    p.floor = &floor;
    p.line = line;
    p.cost = floor.GetUnlockCost();
    const double income = NominalIncomeAt(floor, 1);
    switch (floor.State) {
        case FloorState::Lock:
            p.kind = Purchase::Kind::Unlock;
            // A permit is paid twice: when it starts and when the carriage enters service.
            p.value = ValuePerCost(income, floor.TotalUnlockTime > 0.0f ? 2.0 * p.cost : p.cost);
            break;
        case FloorState::WaitCutDown:
            if (floor.GetUnlockTimeProgress() < 1.0f) return {};
            p.kind = Purchase::Kind::Unlock;
            // The first payment is already spent, so only the remaining one weighs against the
            // income.
            p.value = ValuePerCost(income, p.cost);
            break;
        case FloorState::CompleteCutDown:
            p.kind = Purchase::Kind::Unlock;
            p.value = ValuePerCost(income, p.cost);
            break;
        case FloorState::Unlock:
            return {};
    }
    return p;
}

}  // namespace

double NominalIncomeAt(const FloorInfo& floor, int level) {
    if (level < 1) return 0.0;
    const int current = floor.Level();
    // A running carriage's live income already contains its multipliers, so only the level and
    // speed ratios are applied. Otherwise the income is built up from its factors below.
    if (current >= 1 && floor.productTime > 0.0f) {
        return floor.GetPerSecondIncome() * LevelTerm(level) / LevelTerm(current) * SpeedAt(level) /
               SpeedAt(current);
    }
    const int n = floor.GetRefFloor()->FloorID;
    const double ceo = 1.0 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits);
    // The current line's research stops counting on another line.
    const bool here = floor.GetRefFloor()->Factory == FactoryMgr::Instance().CurFactoryID();
    const double research = here ? double(floor.productPriceMul) * floor.revenueMul : 1.0;
    // Each further floor is worth ten times the one before: floor 3 at level 1 starts from 100 *
    // 10 = 1000 before the multipliers.
    const double gain = std::pow(10.0, n - 1) * LevelTerm(level) * ceo * FloorInfo::BASE_DATA_MUL *
                        research * floor.CurPrestigeProfit * floor.achieveProfit;
    // Speed over distance is the inverse of the travel time, which turns the gain of one trip into
    // income per second.
    return gain * SpeedAt(level) / FloorInfo::DISTANCE;
}

void SimplePlayer::AddLineCandidates(int line, Purchase& best) const {
    FactoryInfo* info = FactoryMgr::Instance().GetFacotryInfoFromID(line);
    if (info == nullptr) return;
    for (const std::unique_ptr<FloorInfo>& floor : info->FloorDic()) {
        if (floor->State != FloorState::Unlock || floor->Level() >= kMaxLevel) continue;
        Purchase p;
        p.kind = Purchase::Kind::Upgrade;
        p.floor = floor.get();
        p.line = line;
        p.cost = floor->GetUpgradeCost();
        // Both incomes come from the same function, so the shared multipliers carry through and
        // the difference is the gain of one level.
        p.value = ValuePerCost(
            NominalIncomeAt(*floor, floor->Level() + 1) - NominalIncomeAt(*floor, floor->Level()),
            p.cost);
        Consider(best, p);
    }
    if (FloorInfo* next = info->GetLastFloor(false)) Consider(best, UnlockCandidate(*next, line));
}

void SimplePlayer::AddResearchCandidates(Purchase& best) const {
    FactoryMgr& factories = FactoryMgr::Instance();
    UpgradeMgr& research = UpgradeMgr::Instance();
    // Revenue research is credited only with the income of unlocked carriages whose floor ID is at
    // most 3, summed over the lines.
    double firstThree = 0.0;
    for (const std::unique_ptr<FactoryInfo>& line : factories.FactoryDic()) {
        for (const std::unique_ptr<FloorInfo>& floor : line->FloorDic()) {
            if (floor->IsUnlock() && floor->GetFloorID() <= 3) {
                firstThree += floor->GetPerSecondIncome();
            }
        }
    }
    for (UpgradeInfo* item : research.GetTypeList(UpgradeType::Common)) {
        if (!item->IsUnLock() || item->IsMax()) continue;
        const ProfitType type = item->refUpgrade->ProfitType;
        double added = 0.0;
        if (type == ProfitType::ProductPrice) {
            // Research steps add up inside one factor that the income already contains, so it is
            // divided out first. An income of 300 with 0.5 researched gains 300 * 0.1 / 1.5 = 20
            // from a step of 0.1.
            added = factories.FactorysPerSecondIncome * item->refUpgrade->Profit /
                    (1.0 + research.GetProfit(type));
        } else if (type == ProfitType::Revenue) {
            added = firstThree * item->refUpgrade->Profit / (1.0 + research.GetProfit(type));
        }
        if (added <= 0.0) continue;  // no effect on the nominal income
        Purchase p;
        p.kind = Purchase::Kind::Research;
        p.research = item;
        p.line = factories.CurFactoryID();
        p.cost = item->GetCost();
        p.value = ValuePerCost(added, p.cost);
        Consider(best, p);
    }
}

Purchase SimplePlayer::Choose() const {
    FactoryMgr& factories = FactoryMgr::Instance();
    const int line = factories.CurFactoryID();
    Purchase best;
    AddLineCandidates(line, best);
    AddResearchCandidates(best);
    // The next line opens once the current one runs (its first carriage is unlocked); the
    // player finishes unlocking the current line first.
    FactoryInfo* current = factories.GetCurrentFactory();
    if (current == nullptr || !current->IsCompleted()) return best;
    // Zero stands for no next line, in which case the best purchase found so far is returned.
    const int nextLine = factories.GetNextFactoryID(true);
    FactoryInfo* next = nextLine != 0 ? factories.GetFacotryInfoFromID(nextLine) : nullptr;
    if (next != nullptr && !next->FloorDic().empty()) {
        FloorInfo& first = *next->FloorDic().front();
        if (!first.IsUnlock()) Consider(best, UnlockCandidate(first, nextLine));
    }
    return best;
}

// The pointer matching the kind must be set, as it is used without a null test. True for an unlock
// can mean just a started permit, so callers should read the floor's state to learn whether the
// carriage runs.
bool SimplePlayer::Buy(const Purchase& purchase) const {
    switch (purchase.kind) {
        case Purchase::Kind::Unlock:
            if (!purchase.floor->CanUnlock()) return false;
            // A permit answers false when it starts; the carriage is then waiting.
            purchase.floor->TryUnlock(false, false);
            return true;
        case Purchase::Kind::Upgrade:
            return purchase.floor->TryUpgrade();
        case Purchase::Kind::Research:
            if (!purchase.research->CanUpgrade()) return false;
            purchase.research->Upgrade(false);
            return true;
        case Purchase::Kind::None:
            return false;
    }
    return false;
}

}  // namespace catline::report
