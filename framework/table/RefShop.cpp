#include "framework/table/RefShop.h"

namespace catline {

RefTable<int32_t, RefShop> RefShop::cacheMap;

const RefShop* RefShop::GetRef(int32_t key) {
    const RefShop* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefShop::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::catline::UnLockType>("UnLockType");
    ItemType = GetEnum<::catline::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace catline
