#include "framework/table/RefTipGuide.h"

namespace catline {

RefTable<int32_t, RefTipGuide> RefTipGuide::cacheMap;

const RefTipGuide* RefTipGuide::GetRef(int32_t key) {
    const RefTipGuide* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefTipGuide::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::catline::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::catline::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}

}  // namespace catline
