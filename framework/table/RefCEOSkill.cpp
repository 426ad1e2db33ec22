/*
 * Fills a skill row from the current line, which the base call must store before any getter runs.
 */
#include "framework/table/RefCEOSkill.h"

namespace catline {

void RefCEOSkill::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::catline::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

}  // namespace catline
