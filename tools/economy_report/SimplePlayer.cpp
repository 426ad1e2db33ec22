#include "SimplePlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/economy/LineIncome.h"
#include "model/economy/StationTiming.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline::report {
namespace {

constexpr int kMaxLevel = 25;
// Seconds of income the player is ready to save for the next permit.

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

}  // namespace

double GainAt(const FloorInfo& floor, int level) {
    if (level < 1) return 0.0;
    if (floor.Level() >= 1) return floor.gain() * LevelTerm(level) / LevelTerm(floor.Level());
    const int n = floor.GetRefFloor()->FloorID;
    const double ceo = 1.0 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits);
    const double research = double(floor.productPriceMul) * floor.revenueMul;
    return std::pow(10.0, n - 1) * LevelTerm(level) * ceo * FloorInfo::BASE_DATA_MUL * research *
           floor.CurPrestigeProfit * floor.achieveProfit;
}

namespace {

double LineCash(const LineInput& line) {
    return CountLineIncome(line, IncomeConditions{}).cashPerSecond;
}

double AddedIncome(const FloorInfo& floor, const std::function<void(CarriageInput&)>& change) {
    const FactoryInfo* info = floor.GetFactoryInfo();
    if (info == nullptr) return 0.0;
    LineInput line = LineInputOf(*info);
    const double before = LineCash(line);
    CarriageInput& c = line.carriages[static_cast<size_t>(floor.GetFloorIndex())];
    change(c);
    return LineCash(line) - before;
}

// What the new carriage's riders will pay: a longer cycle may cost the line's other carriages
// part of theirs for a while, but the player unlocks to move on, as players do.
double IncomeOfUnlock(const FloorInfo& floor) {
    const FactoryInfo* info = floor.GetFactoryInfo();
    if (info == nullptr) return 0.0;
    LineInput line = LineInputOf(*info);
    const auto index = static_cast<size_t>(floor.GetFloorIndex());
    CarriageInput& c = line.carriages[index];
    c.inService = true;
    c.rows = floor.SitCount();
    c.gain = GainAt(floor, 1);
    c.efficiencyMul = floor.efficiencyMul;
    return CountLineIncome(line, IncomeConditions{}).carriages[index].cashPerSecond;
}

// The next carriage to buy on a line as a purchase, or None while its permit runs.
Purchase UnlockCandidate(FloorInfo& floor, int line) {
    Purchase p;
    p.floor = &floor;
    p.line = line;
    p.cost = floor.GetUnlockCost();
    const double income = IncomeOfUnlock(floor);
    switch (floor.State) {
        case FloorState::Lock:
            p.kind = Purchase::Kind::Unlock;
            // A permit is paid twice: when it starts and when the carriage enters service.
            p.value = ValuePerCost(income, floor.TotalUnlockTime > 0.0f ? 2.0 * p.cost : p.cost);
            break;
        case FloorState::WaitCutDown:
            if (floor.GetUnlockTimeProgress() < 1.0f) return {};
            p.kind = Purchase::Kind::Unlock;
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

void SimplePlayer::AddLineCandidates(int line, Purchase& best) const {
    FactoryInfo* info = FactoryMgr::Instance().GetFacotryInfoFromID(line);
    if (info == nullptr) return;
    for (const std::unique_ptr<FloorInfo>& floor : info->FloorDic()) {
        if (floor->State != FloorState::Unlock) continue;
        if (floor->Level() < kMaxLevel) {
            Purchase p;
            p.kind = Purchase::Kind::Upgrade;
            p.floor = floor.get();
            p.line = line;
            p.cost = floor->GetUpgradeCost();
            const double next = GainAt(*floor, floor->Level() + 1);
            p.value =
                ValuePerCost(AddedIncome(*floor, [&](CarriageInput& c) { c.gain = next; }), p.cost);
            Consider(best, p);
        }
        const int rows =
            station::LayoutOf(station::KindOf(StationLayoutOf(line), floor->GetFloorID())).rows;
        if (floor->SitCount() < rows && !floor->Building()) {
            Purchase p;
            p.kind = Purchase::Kind::Seat;
            p.floor = floor.get();
            p.line = line;
            p.cost = floor->GetUnlockSitPrice();
            p.value =
                ValuePerCost(AddedIncome(*floor, [](CarriageInput& c) { c.rows += 1; }), p.cost);
            Consider(best, p);
        }
    }
    if (FloorInfo* next = info->GetLastFloor(false)) Consider(best, UnlockCandidate(*next, line));
}

void SimplePlayer::AddResearchCandidates(Purchase& best) const {
    FactoryMgr& factories = FactoryMgr::Instance();
    UpgradeMgr& research = UpgradeMgr::Instance();
    const FactoryInfo* current = factories.GetCurrentFactory();
    if (current == nullptr) return;
    const LineInput now = LineInputOf(*current);
    const double before = LineCash(now);
    for (UpgradeInfo* item : research.GetTypeList(UpgradeType::Common)) {
        if (!item->IsUnLock() || item->IsMax()) continue;
        const ProfitType type = item->refUpgrade->ProfitType;
        const float step = item->refUpgrade->Profit;
        const float had = research.GetProfit(type, current->FactoryID);
        LineInput after = now;
        bool counts = true;
        switch (type) {
            case ProfitType::ProductPrice:
            case ProfitType::Revenue:
                for (size_t i = 0; i < after.carriages.size(); ++i) {
                    if (type == ProfitType::Revenue && i >= 3) break;
                    after.carriages[i].gain *= (1.0 + had + step) / (1.0 + had);
                }
                break;
            case ProfitType::ConveyorSpeed:
                after.conveyorMul += step;
                break;
            case ProfitType::Efficiency:
                for (size_t i = 0; i < 3; ++i) after.carriages[i].efficiencyMul += step;
                break;
            default:
                counts = false;
                break;
        }
        if (!counts) continue;
        const double added = LineCash(after) - before;
        if (added <= 0.0) continue;  // no effect on what riders pay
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
    // A permit counts down in real time whatever else is bought: the player starts the next
    // one the moment it can pay for it, and pays the second time as soon as it has ended.
    if (FactoryInfo* info = factories.GetFacotryInfoFromID(line)) {
        FloorInfo* next = info->GetLastFloor(false);
        const bool starts =
            next != nullptr && next->State == FloorState::Lock && next->TotalUnlockTime > 0.0f;
        const bool ends =
            next != nullptr &&
            (next->State == FloorState::CompleteCutDown ||
             (next->State == FloorState::WaitCutDown && next->GetUnlockTimeProgress() >= 1.0f));
        if ((starts || ends) && next->CanUnlock()) {
            const Purchase permit = UnlockCandidate(*next, line);
            if (permit.kind == Purchase::Kind::Unlock) return permit;
        }
    }
    Purchase best;
    AddLineCandidates(line, best);
    AddResearchCandidates(best);
    // The next line opens once the current one runs (its first carriage is unlocked); the
    // player finishes unlocking the current line first.
    FactoryInfo* current = factories.GetCurrentFactory();
    if (current == nullptr || !current->IsCompleted()) return best;
    const int nextLine = factories.GetNextFactoryID(true);
    FactoryInfo* next = nextLine != 0 ? factories.GetFacotryInfoFromID(nextLine) : nullptr;
    if (next != nullptr && !next->FloorDic().empty()) {
        FloorInfo& first = *next->FloorDic().front();
        if (!first.IsUnlock()) Consider(best, UnlockCandidate(first, nextLine));
    }
    return best;
}

bool SimplePlayer::Buy(const Purchase& purchase) const {
    switch (purchase.kind) {
        case Purchase::Kind::Unlock:
            if (!purchase.floor->CanUnlock()) return false;
            // A permit answers false when it starts; the carriage is then waiting.
            purchase.floor->TryUnlock(false, false);
            return true;
        case Purchase::Kind::Upgrade:
            return purchase.floor->TryUpgrade();
        case Purchase::Kind::Seat: {
            // What the seat-row bubble does.
            const double price = purchase.floor->GetUnlockSitPrice();
            if (CurrencyMgr::Instance().Gold() < price) return false;
            CurrencyMgr::Instance().MinusCoin(price);
            purchase.floor->SetSitCount(purchase.floor->SitCount() + 1);
            return true;
        }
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
