/*
 * Builds the research items from the upgrade table and turns their levels into summed bonuses per
 * line and profit type. Init fills one list per upgrade type, GetTypeList hands out pointers into
 * those lists, and both GetProfit forms read sums that SumsFor keeps for each line. Cached sums
 * hold only while levelVersion_ stands still, so a level change has to reach OnLevelChanged or the
 * old bonus stays in use. Running Init again rebuilds the lists and leaves earlier pointers
 * dangling.
 */
#include "model/upgrade/UpgradeMgr.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "framework/table/RefUpgrade.h"
#include "framework/table/RefWorld.h"
#include "model/factory/FactoryMgr.h"

namespace catline {
namespace {

// Lines beyond this are summed without the cache (no table has that many).
constexpr int kMaxCachedLine = 4096;

// The last line of the row's world; for research open in every world, the last line of all.
int LastLineOf(const RefUpgrade& row) {
    if (row.WorldID == 0) {
        int last = 0;
        for (const auto& [index, world] : RefWorld::cacheMap)
            last = std::max(last, world.EndFactory);
        return last;
    }
    if (const RefWorld* world = RefWorld::cacheMap.Find(row.WorldID)) return world->EndFactory;
    engine::Log::Error("RefUpgrade " + std::to_string(row.Index) + ": no world " +
                       std::to_string(row.WorldID) + ", the research is left out");
    return 0;
}

bool Counts(const UpgradeInfo& item, int factoryID) {
    return item.FactoryID() == factoryID || item.FactoryID() == 0;
}

}  // namespace

void UpgradeMgr::Init() {
    upgradeDic.clear();
    typeOrder_.clear();
    sumCache_.clear();
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        auto [it, added] = upgradeDic.try_emplace(row.UpgradeType);
        if (added) typeOrder_.push_back(row.UpgradeType);
        std::vector<UpgradeInfo>& list = it->second;
        if (row.UpgradeType == UpgradeType::Epic) {
            list.emplace_back(&row, 0);
            continue;
        }
        const int last = LastLineOf(row);
        // Lines start at 1, which leaves 0 free for epic items. With a last line of 5 the row
        // yields five items; with 0 it yields none.
        for (int line = 1; line <= last; ++line) list.emplace_back(&row, line);
    }
    OnLevelChanged();
    InitMsg();
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) {
    std::vector<UpgradeInfo*> result;
    const auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return result;
    if (type == UpgradeType::Epic) {
        for (UpgradeInfo& item : it->second) result.push_back(&item);
    } else if (type == UpgradeType::Common) {
        const int current = FactoryMgr::Instance().CurFactoryID();
        for (UpgradeInfo& item : it->second) {
            if (item.FactoryID() == current) result.push_back(&item);
        }
    }
    return result;
}

const UpgradeMgr::ProfitSums& UpgradeMgr::SumsFor(int factoryID) const {
    static thread_local LineSums uncached;
    LineSums* entry = &uncached;
    // The id becomes an index below, so the range is tested first; an id outside it is summed
    // afresh on each call into the per-thread entry.
    if (factoryID >= 0 && factoryID < kMaxCachedLine) {
        if (static_cast<size_t>(factoryID) >= sumCache_.size()) {
            sumCache_.resize(static_cast<size_t>(factoryID) + 1);
        }
        entry = &sumCache_[static_cast<size_t>(factoryID)];
        // A new entry has version 0 while levelVersion_ starts at 1, so it is not mistaken for a
        // filled one.
        if (entry->version == levelVersion_) return entry->sums;
    }
    // Summed in single precision in build order, exactly as a walk over the items would.
    entry->sums.fill(0.0f);
    for (const UpgradeType type : typeOrder_) {
        for (const UpgradeInfo& item : upgradeDic.at(type)) {
            if (!Counts(item, factoryID)) continue;
            const auto profit = static_cast<size_t>(item.refUpgrade->ProfitType);
            // A type outside 0 to 8 is skipped; a negative one turns into a huge unsigned number
            // and fails the same test.
            if (profit < entry->sums.size()) {
                // Profit 0.05 at level 3 adds 0.15; an item at level 0 adds nothing.
                entry->sums[profit] += item.refUpgrade->Profit * static_cast<float>(item.Lv());
            }
        }
    }
    entry->version = levelVersion_;
    return entry->sums;
}

float UpgradeMgr::GetProfit(ProfitType type) const {
    return GetProfit(type, FactoryMgr::Instance().CurFactoryID());
}

float UpgradeMgr::GetProfit(ProfitType type, int factoryID) const {
    const auto index = static_cast<size_t>(type);
    if (index >= static_cast<size_t>(kProfitTypeCount)) return 0.0f;
    return SumsFor(factoryID)[index];
}

int UpgradeMgr::GetCanUpgradeCount() const {
    const int current = FactoryMgr::Instance().CurFactoryID();
    int count = 0;
    for (const UpgradeType type : typeOrder_) {
        for (const UpgradeInfo& item : upgradeDic.at(type)) {
            // Research of another world is shown locked and cannot be bought.
            if (Counts(item, current) && item.IsUnLock() && item.CanUpgrade()) ++count;
        }
    }
    return count;
}

void UpgradeMgr::Reset() {
    for (auto& [type, list] : upgradeDic) {
        for (UpgradeInfo& item : list) item.Reset();
    }
}

void UpgradeMgr::ResetAll() {
    for (auto& [type, list] : upgradeDic) {
        for (UpgradeInfo& item : list) item.ResetAll();
    }
}

}  // namespace catline
