#include "framework/table/RefCEO.h"

namespace catline {

RefTable<int32_t, RefCEO> RefCEO::cacheMap;

const RefCEO* RefCEO::GetRef(int32_t key) {
    const RefCEO* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefCEO::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    CEOType = GetEnum<::catline::CEOType>("CEOType");
}

}  // namespace catline
