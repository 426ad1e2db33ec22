/*
 * Calls the base loader, then reads an integer and a float column.
 */
#include "framework/table/RefProduct.h"

namespace catline {

void RefProduct::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}

}  // namespace catline
