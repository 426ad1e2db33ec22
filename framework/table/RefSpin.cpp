/*
 * Runs the base loader, then reads the key, the reward kind and two integers by column name.
 */
#include "framework/table/RefSpin.h"

namespace catline {

void RefSpin::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    RewardType = GetEnum<::catline::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace catline
