/*
 * Binds a mission row to its stored state and builds both keys once, the statistic key through
 * MissionMgr. The row is kept by pointer and must outlive the object.
 */
#include "model/mission/MissionData.h"

#include "framework/save/LocalSave.h"
#include "model/meta/StoredValue.h"
#include "model/mission/MissionMgr.h"

namespace catline {

MissionData::MissionData(const RefMission* row)
    : refMission(row),
      stateKey_(std::string(MISSION_STATE_KEY) + std::to_string(row->MissionId)),
      statisticKey_(MissionMgr::StatisticKey(row->MissionType, row->FactorId)) {
    int state = 0;
    // A stored value outside 0 to 2 leaves `state` at 0, so the cast yields only declared states.
    ReadStoredInt(stateKey_, 0, 0, static_cast<int>(MissionState::Complete), state);
    m_state = static_cast<MissionState>(state);
}

void MissionData::SetState(MissionState value) {
    m_state = value;
    LocalSave::SetInt(stateKey_, static_cast<int>(value));
}

}  // namespace catline
