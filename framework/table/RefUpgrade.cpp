/*
 * Runs the base loader, then fills the upgrade's fields by column name, converting cells to
 * integer, float, enum or text.
 */
#include "framework/table/RefUpgrade.h"

namespace catline {

void RefUpgrade::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    // The :: prefix is needed because the member hides the enum type.
    UpgradeType = GetEnum<::catline::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::catline::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}

}  // namespace catline
