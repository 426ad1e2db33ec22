#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/SendType.h"
#include "framework/core/Singleton.h"
#include "model/achievement/AchievementInfo.h"

namespace catline {

// Per-line passenger goals: counts the passengers the station reports, pays a claim with a
// permanent passenger profit on that line, and keeps the progress for the saves.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    // One AchievementInfo per line of each row's world, in table order.
    void InitDic();
    // AddAchievement and SaveGame.
    void InitMsg();
    void Clear();
    void ClearMsg();

    // The line's TotalProfit; 0 for a line without achievements.
    float GetProfit(int factoryID) const;
    // The factor the line's fares get: the sum of its claimed rewards, at least 1.
    float GetProfitMul(int factoryID) const;
    AchievementInfo* GetInfo(int factoryID) const;
    // The current line's achievements.
    std::vector<AchievementData*> GetDataList() const;
    int GetCanCompleteCount() const;
    // Claims one achievement; false when it cannot be claimed.
    bool Complete(AchievementData& data);
    // `count` passengers of `productID` seated on the line, as AddAchievement carries it.
    void AddAchievement(AchievementType type, int productID, int count, int factoryID);
    // Stores the progress that changed (on SaveGame and by the periodic autosave).
    void SaveData();
    // World reset: every achievement back to 0 and Doing, no line with a profit.
    void Reset();

    const std::vector<std::unique_ptr<AchievementInfo>>& InfoList() const { return infoList_; }

private:
    std::vector<std::pair<SendType, BroadcastCallBack>> Handlers();
    void OnAddAchievement(MsgArgs args);
    void OnSaveGame(MsgArgs args);

    std::vector<std::unique_ptr<AchievementInfo>> infoList_;
    std::unordered_map<int, AchievementInfo*> infoDic;
};

}  // namespace catline
