#include "framework/table/RefSpin.h"

namespace catline {

RefTable<int32_t, RefSpin> RefSpin::cacheMap;

const RefSpin* RefSpin::GetRef(int32_t key) {
    const RefSpin* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefSpin::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    RewardType = GetEnum<::catline::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace catline
