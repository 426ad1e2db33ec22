#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefEnums.h"
#include "model/mission/MissionData.h"
#include "model/mission/MissionInfo.h"

namespace catline {

// The three mission slots, the scripted missions of the table and the statistics they read;
// counts the slots that can be claimed.
class MissionMgr : public Singleton<MissionMgr> {
public:
    static constexpr int maxSelectMission = 3;

    // The scripted missions, the slots (refilling empty ones), the claimable count, the handler.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();

    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const { return missionList; }
    // The slot, or null.
    MissionInfo* GetMissionInfo(int index) const;
    // The scripted mission with that id, or null.
    MissionData* GetMissionData(int missionID) const;
    // Gives the slot a new mission: the first Idle scripted mission whose type no slot holds,
    // else a random one of a type no slot holds; unchanged when there is none.
    void SetMissionInfo(MissionInfo& info);
    // After a claim: refills that slot, then every other empty one.
    void MissionComplete(MissionInfo& info);
    // Claims the slot when it can be claimed and refills it; false otherwise.
    bool TryComplete(int index);
    // Recounts the claimable slots; MissionTip when the count changed.
    void RefreshMissionTip();
    // World reset: statistics 0, every scripted mission Idle, slots rebuilt.
    void Reset();
    int CompleteCount() const { return completeCount_; }
    // Whether a slot already holds this scripted mission.
    bool IsHeld(const MissionData* data) const;
    // One progress step, as the MissionValueAdd message carries it.
    void MissionValueAdd(MissionType type, double amount, int factoryID);

    // The statistic key of a type: its name, with "_" and the id when the id is not 0.
    static std::string StatisticKey(MissionType type, int id);

    const std::vector<MissionType> randomTypeList = {MissionType::PlayTime, MissionType::Earn,
                                                     MissionType::Spend};

private:
    void OnMissionValueAdd(MsgArgs args);
    bool IsTypeHeld(MissionType type) const;
    // Creates the three slots from the stored keys and refills the empty ones.
    void BuildSlots();

    std::vector<std::unique_ptr<MissionInfo>> missionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    int completeCount_ = 0;
    bool bannersOn_ = false;
};

}  // namespace catline
