#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/table/RefEnums.h"
#include "model/upgrade/UpgradeInfo.h"

namespace catline {

// Builds the research items (common per line, epic for the game) and answers the summed bonus
// of a profit type for the current line.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    static constexpr int kProfitTypeCount = 9;

    // Builds one epic item per epic row and one common item per line of the row's world.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    // Epic: the stored items; Common: the items of the current line; else nothing.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type);
    // Sum of Profit x Lv over the items of the current line and the epic items, in single
    // precision.
    float GetProfit(ProfitType type) const;
    // The same for a given line: each line earns with its own research, shown or not.
    float GetProfit(ProfitType type, int factoryID) const;
    // Items of the current line or the game that can be bought now.
    int GetCanUpgradeCount() const;
    // World reset: every item, epic included, back to level 0.
    void Reset();
    // Reloads every level from storage.
    void ResetAll();

    // Called by the items when a level changes, so the cached sums are rebuilt.
    void OnLevelChanged() { ++levelVersion_; }

    // Items by type, each list in build order.
    std::map<UpgradeType, std::vector<UpgradeInfo>> upgradeDic;

private:
    using ProfitSums = std::array<float, kProfitTypeCount>;
    struct LineSums {
        uint64_t version = 0;
        ProfitSums sums{};
    };
    const ProfitSums& SumsFor(int factoryID) const;

    // The order in which types first appeared in the table: sums follow it.
    std::vector<UpgradeType> typeOrder_;
    uint64_t levelVersion_ = 1;
    // Indexed by line id.
    mutable std::vector<LineSums> sumCache_;
};

}  // namespace catline
