#include "framework/table/RefWorld.h"

namespace catline {

RefTable<int32_t, RefWorld> RefWorld::cacheMap;

const RefWorld* RefWorld::GetRef(int32_t key) {
    const RefWorld* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefWorld::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}

}  // namespace catline
