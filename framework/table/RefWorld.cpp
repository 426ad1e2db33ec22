/*
 * Runs the base loader, then copies five columns into the fields.
 */
#include "framework/table/RefWorld.h"

namespace catline {

void RefWorld::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    // The text comes from the column headed MapName.
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}

}  // namespace catline
