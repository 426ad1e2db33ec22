#include "framework/table/RefMission.h"

namespace catline {

RefTable<int32_t, RefMission> RefMission::cacheMap;

const RefMission* RefMission::GetRef(int32_t key) {
    const RefMission* row = cacheMap.Find(key);
    if (row == nullptr) LogMissingRef(kClassName, key);
    return row;
}

void RefMission::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<::catline::MissionType>("MissionType");
    MissionMethod = GetEnum<::catline::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::catline::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace catline
