#include "framework/table/RefMap.h"

namespace catline {

RefTable<int32_t, RefMap> RefMap::cacheMap;

const RefMap* RefMap::GetRef(int32_t key) {
    const RefMap* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefMap::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    MapName = GetString("MapName");
}

}  // namespace catline
