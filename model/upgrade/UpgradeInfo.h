#pragma once

#include <string>
#include <string_view>

#include "framework/table/RefUpgrade.h"

namespace catline {

// One research item: its row, the line it belongs to (0 for epic research) and its bought level.
class UpgradeInfo {
public:
    // Filled with the row's Index and the item's line.
    static constexpr std::string_view UPGRADE_LV_KEY = "{0}_{1}_UpgradeLv";

    // Reads the stored level.
    UpgradeInfo(const RefUpgrade* refUpgrade, int factoryID);

    const RefUpgrade* refUpgrade = nullptr;

    int FactoryID() const { return m_facotryID; }
    int Lv() const { return m_Lv; }
    // Stores at once; sends nothing.
    void SetLv(int value);

    bool IsMax() const;
    // Lv / Max in single precision.
    float GetLvProgress() const;
    // Below Max and the balance of the item's currency covers the cost.
    bool CanUpgrade() const;
    // Diamonds for epic research, cash for common research (line-scaled, less the research
    // cost bonus); 0 for any other type.
    double GetCost() const;
    // The same for the level after `lv` with `researchCost` as the research cost bonus (common
    // research only), so a purchase of several levels can be priced before it is made.
    double GetCostAt(int lv, float researchCost) const;
    // Profit x level (`_lv` when not 0, else the bought level).
    float GetProfit(int _lv = 0) const;
    // "+15%", "+2 min", "-5%", ... by profit type.
    std::string GetProfitStr(int _lv = 0) const;
    // Pays (unless free), raises the level and sends ResearchRefresh. Never refuses: callers
    // test CanUpgrade and IsMax first.
    void Upgrade(bool isFree = false);
    // Available in every world or in the current one.
    bool IsUnLock() const;
    // 1 when open, not maxed and not affordable (the advert upgrade is offered), else 0.
    int CanFreeUpgradeCount() const;
    // Level 0, stored.
    void Reset();
    // Reloads the level from storage.
    void ResetAll();

private:
    std::string SaveKey() const;
    // The stored level within 0..Max of the row.
    int ReadLv() const;

    int m_facotryID = 0;
    int m_Lv = 0;
};

}  // namespace catline
