#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefMission.h"

namespace catline {

enum class MissionState : int32_t {
    Idle = 0,
    Doing = 1,
    Complete = 2,
};

// One scripted mission of the mission table and how far the save has taken it.
class MissionData {
public:
    static constexpr std::string_view MISSION_STATE_KEY = "MissionState_";

    // Reads the stored state; a damaged one is logged and read as Idle.
    explicit MissionData(const RefMission* row);

    MissionState State() const { return m_state; }
    // Stores at once.
    void SetState(MissionState value);
    int MissionId() const { return refMission->MissionId; }
    ::catline::MissionType MissionType() const { return refMission->MissionType; }
    // The statistic it reads: its type's name, with "_" and FactorId when FactorId is not 0.
    const std::string& StatisticKey() const { return statisticKey_; }

    const RefMission* refMission = nullptr;

private:
    MissionState m_state = MissionState::Idle;
    std::string stateKey_;
    std::string statisticKey_;
};

}  // namespace catline
