/*
 * Runs the base loader, then fills the fields from columns of the same names.
 */
#include "framework/table/RefShop.h"

namespace catline {

void RefShop::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    ItemId = GetInt("ItemId");
    // Qualified because the member hides the enum type here.
    UnLockType = GetEnum<::catline::UnLockType>("UnLockType");
    ItemType = GetEnum<::catline::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace catline
