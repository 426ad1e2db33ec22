/*
 * Fills a boost row column by column, after the base call has stored the line the getters read.
 */
#include "framework/table/RefBoost.h"

namespace catline {

void RefBoost::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    BoostType = GetEnum<::catline::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace catline
