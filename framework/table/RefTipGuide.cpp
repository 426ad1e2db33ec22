/*
 * Runs the base loader, then fills integer, enum, text and float fields by column name.
 */
#include "framework/table/RefTipGuide.h"

namespace catline {

void RefTipGuide::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::catline::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    // The column name is spelled exactly like the member.
    TipGuildShowType = GetEnum<::catline::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}

}  // namespace catline
