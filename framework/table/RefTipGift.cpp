#include "framework/table/RefTipGift.h"

namespace catline {

RefTable<int32_t, RefTipGift> RefTipGift::cacheMap;

const RefTipGift* RefTipGift::GetRef(int32_t key) {
    const RefTipGift* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefTipGift::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::catline::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace catline
