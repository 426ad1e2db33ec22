#include "framework/table/RefUnits.h"

namespace catline {

RefTable<int32_t, RefUnits> RefUnits::cacheMap;

const RefUnits* RefUnits::GetRef(int32_t key) {
    const RefUnits* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefUnits::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

}  // namespace catline
