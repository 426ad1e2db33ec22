/*
 * Calls the base loader first, then reads two named columns into fields.
 */
#include "framework/table/RefMap.h"

namespace catline {

void RefMap::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    MapName = GetString("MapName");
}

}  // namespace catline
