/*
 * Calls the base loader, then reads an integer key and a text.
 */
#include "framework/table/RefUnits.h"

namespace catline {

void RefUnits::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

}  // namespace catline
