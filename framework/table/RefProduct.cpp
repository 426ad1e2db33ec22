#include "framework/table/RefProduct.h"

namespace catline {

RefTable<int32_t, RefProduct> RefProduct::cacheMap;

const RefProduct* RefProduct::GetRef(int32_t key) {
    const RefProduct* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefProduct::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}

}  // namespace catline
