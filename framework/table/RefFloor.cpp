#include "framework/table/RefFloor.h"

namespace catline {

void RefFloor::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    // Whole seconds only: a fraction reads as 0.
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    ProductID = GetInt("ProductID");
    TipModel = GetInt("TipModel");
}

}  // namespace catline
