/*
 * Fills an achievement row from the current table line, one getter per column; the base call comes
 * first because the getters read the line it stores.
 */
#include "framework/table/RefAchievement.h"

namespace catline {

void RefAchievement::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    AchievementType = GetEnum<::catline::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}

}  // namespace catline
