/*
 * Runs the base loader, then copies the mission columns by name into typed fields.
 */
#include "framework/table/RefMission.h"

namespace catline {

void RefMission::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    MissionId = GetInt("MissionId");
    // The enum type is fully qualified because inside the class the plain name finds the member.
    MissionType = GetEnum<::catline::MissionType>("MissionType");
    MissionMethod = GetEnum<::catline::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::catline::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace catline
