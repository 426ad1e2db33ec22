#include "framework/table/RefCEOSkill.h"

namespace catline {

RefTable<int32_t, RefCEOSkill> RefCEOSkill::cacheMap;

const RefCEOSkill* RefCEOSkill::GetRef(int32_t key) {
    const RefCEOSkill* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefCEOSkill::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::catline::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

}  // namespace catline
