/*
 * Runs the base loader, then reads the key, an enum and a text by column name.
 */
#include "framework/table/RefTipGift.h"

namespace catline {

void RefTipGift::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::catline::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace catline
