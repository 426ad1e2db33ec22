#include "framework/table/RefAchievement.h"

namespace catline {

RefTable<int32_t, RefAchievement> RefAchievement::cacheMap;

const RefAchievement* RefAchievement::GetRef(int32_t key) {
    const RefAchievement* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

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
