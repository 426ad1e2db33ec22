#include "framework/table/RefBoost.h"

namespace catline {

RefTable<int32_t, RefBoost> RefBoost::cacheMap;

const RefBoost* RefBoost::GetRef(int32_t key) {
    const RefBoost* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefBoost::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    BoostType = GetEnum<::catline::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace catline
