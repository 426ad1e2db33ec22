/*
 * Reads the mission, achievement, spin and tip managers and returns each as a fresh JSON object,
 * changing nothing in them, so the dumps can be taken in any order and also serve as the answer of
 * a command that has just acted.
 */
#include "app/driver/MetaDump.h"

#include "framework/table/EnumText.h"
#include "model/achievement/AchievementMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/spin/SpinMgr.h"
#include "model/tip/TipMgr.h"

namespace catline::driver {

Json DumpMissions() {
    const MissionMgr& missions = MissionMgr::Instance();
    Json slots = Json::array();
    for (const auto& slot : missions.CurMissionList()) {
        slots.push_back({{"type", EnumName(slot->MissionType)},
                         {"mission", slot->DataID},
                         {"current", slot->CurValue},
                         {"target", slot->TargetValue},
                         {"reward", slot->Reward},
                         {"claimable", slot->CanComplete()}});
    }
    return {{"claimable", missions.CompleteCount()}, {"slots", std::move(slots)}};
}

Json DumpAchievements() {
    const AchievementMgr& achievements = AchievementMgr::Instance();
    // Both "line" and the profit multiplier use the line current at this moment, so switching
    // lines changes the result.
    const int line = FactoryMgr::Instance().CurFactoryID();
    Json rows = Json::object();
    for (const AchievementData* data : achievements.GetDataList()) {
        // Keyed by the table's Index, which is the ROW that `claim-achievement` expects. "claimed"
        // is the stored state, while "claimable" asks whether it could be completed now.
        rows[std::to_string(data->refAchievement->Index)] = {
            {"current", data->CurValue},
            {"goal", data->GetCondition()},
            {"claimed", data->State == AchievementState::Complete},
            {"claimable", data->CanComplete()}};
    }
    return {{"line", line},
            {"claimable", achievements.GetCanCompleteCount()},
            {"profitMul", achievements.GetProfitMul(line)},
            {"rows", std::move(rows)}};
}

Json DumpSpin() {
    const SpinMgr& spin = SpinMgr::Instance();
    return {{"freeSpin", spin.HasFreeSpin()}, {"canSpin", spin.CanSpin()}};
}

Json DumpTips() {
    const TipMgr& tips = TipMgr::Instance();
    Json guides = Json::object();
    for (const auto& tip : tips.tipGuide.infoList) {
        // The cast is unchecked: it holds only while the guide list contains nothing but
        // TipGuideInfo. Another kind of tip in that list would be undefined behaviour here.
        const auto& guide = static_cast<const TipGuideInfo&>(*tip);
        guides[std::to_string(guide.refTipGuide->Index)] = {
            {"showCount", guide.ShowCount()}, {"isShow", guide.IsShow()}, {"ready", guide.canUse}};
    }
    return {{"giftsOut", tips.tipGift.curShowCount},
            {"giftTime", tips.tipGift.curTime},
            {"chestTime", tips.tipGift.curGoldTime},
            {"guidesOut", tips.tipGuide.curShowCount},
            {"guides", std::move(guides)}};
}

}  // namespace catline::driver
