#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/table/RefEnums.h"
#include "framework/tools/Format.h"
#include "model/mission/MissionData.h"

namespace catline {

// One of the three mission slots: a scripted mission of the table or a random one sized to the
// income, its progress and its diamond reward. Every write stores its slot keys at once.
class MissionInfo {
public:
    static constexpr std::string_view MISSION_DATA_ID_KEY = "MissionDataID_";
    static constexpr std::string_view MISSION_CUR_KEY = "MissionCur_";
    static constexpr std::string_view MISSION_TARGET_KEY = "MissionTarget_";
    static constexpr std::string_view MISSION_REWARD_KEY = "MissionReward_";
    static constexpr std::string_view MISSION_TYPE_KEY = "MissionType_";

    // Reads the stored slot. A slot naming a mission that no longer exists, or holding values
    // that are not numbers or out of range, is logged and left empty to be refilled.
    explicit MissionInfo(int index);

    // A random mission: type, target (rounded) and reward stored, progress 0.
    void SetData(::catline::MissionType type, double target, int reward);
    // A scripted mission: its id stored; progress already made counts at once.
    void SetData(MissionData* data);
    // Scripted: target, reward and type from the row, progress from its statistic. Random: all
    // from the slot's keys.
    void RefreshData();
    // Progress of a random mission (rounded, stored).
    void AddValue(double value);
    bool CanComplete() const { return CurValue >= TargetValue && TargetValue > 0.0; }
    // Pays the diamonds and empties the slot; nothing when it cannot be claimed.
    void CompleteMission();
    // The text key and its arguments, ready for the localising text setter.
    std::string GetDesc() const;
    std::vector<FormatArg> GetDescArgs() const;
    // World reset: progress of what it held back to 0, then an empty slot.
    void Reset();
    // Whether it holds a mission (an empty slot is hidden).
    bool IsEmpty() const { return MissionType == ::catline::MissionType::Null; }

    MissionData* missionData = nullptr;
    int MissionIndex = 0;
    int DataID = 0;
    double CurValue = 0.0;
    double TargetValue = 0.0;
    int Reward = 0;
    ::catline::MissionType MissionType = ::catline::MissionType::Null;

private:
    // Reads the random mission's keys; false when one is damaged.
    bool ReadRandom();
    // Empty slot, every key stored.
    void StoreEmpty();
    void SetDataID(int value);

    std::string dataIdKey_;
    std::string curKey_;
    std::string targetKey_;
    std::string rewardKey_;
    std::string typeKey_;
};

}  // namespace catline
