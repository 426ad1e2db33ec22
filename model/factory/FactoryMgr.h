#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/SendType.h"
#include "framework/core/Singleton.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefWorld.h"
#include "model/economy/LineIncome.h"
#include "model/factory/FactoryInfo.h"

namespace catline {

// Owns every line, the current world and line, the game-wide income per second and the speed
// boost, automatic collection and crew member timers.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr std::string_view CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
    static constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";
    static constexpr std::string_view SHOW_NEXT_WORLD = "SHOW_NEXT_WORLD";
    static constexpr std::string_view GUIDE_LINE_CLICK = "GUIDE_LINE_CLICK";
    static constexpr float MAX_BOOST_TIME = 180.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;
    static constexpr float MAX_CREW_MEMBER_TIME = 300.0f;
    static constexpr int kFirstWorld = 100;
    static constexpr int kLastWorld = 104;

    // Saved keys, world rows, the lines from the carriage rows, income and research, handlers.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();
    // Per frame while the economy runs: the running permit countdowns of the current world,
    // the stashes of its other lines, then the three timers.
    void Update();
    void Update(float deltaTime);

    int CurFactoryID() const { return m_curFactoryID; }
    // Stores and sends FactoryChange.
    void SetCurFactoryID(int value);
    int CurWorldID() const { return m_curWorldID; }
    // Stores only.
    void SetCurWorldID(int value);
    bool ShowNextWorld() const { return m_showNextWorld; }
    // Stores and sends ShowNextWorld.
    void SetShowNextWorld(bool value);
    bool GuideLineClick() const { return m_guideClick; }
    // Stores and sends FinishGuideLine.
    void SetGuideLineClick(bool value);

    // The current world's row; null when the table has none.
    const RefWorld* GetRefWorld() const { return refWorld; }

    FactoryInfo* GetCurrentFactory() const;
    // The line, or null with "FactoryInfo is null: <id>".
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    bool IsCurrntChooseFactory(int factoryID) const { return factoryID == m_curFactoryID; }
    // The neighbouring line id, 0 when there is none (next only from an unlocked line).
    int GetNextFactoryID(bool isNext = true) const;
    FactoryInfo* GetNextFactory(bool isNext = true) const;
    bool IsShowNextWorld() const;
    bool IsShowPreWorld() const;
    const RefMap* GetMapFromID(int id) const;
    const RefMap* GetCurrentMap() const;
    int GetUnlcokFloorCount() const;
    // The next carriage of the current line is affordable and has no countdown started.
    bool IsLastFloorCanUnlock() const;
    bool HasIncome() const { return FactorysPerSecondIncome > 0.0; }
    // The game-wide income per second without the speed boost: what time warps, gifts, the
    // spin wheel, the flying reward, the offline window and mission targets are priced from.
    double GetRewardPerSecondIncome() const { return FactorysBaseSecondIncome; }
    // A carriage whose permit countdown started; the per-frame step visits it until it ends.
    void WatchCountdown(FloorInfo* floor);
    // Stores every line's stash (on SaveGame and with every autosave).
    void SaveStashes();
    float GetBoostSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    // Remaining whole seconds of each effect.
    int GetBoostTime() const;
    int GetCollectTime() const;
    int GetCrewMemberTime() const;
    // Lines of the current world.
    int GetPointCount() const;
    void RefreshTotalPerSecondIncome();
    // Research extra times, then every line's RefreshProfit.
    void RefreshProfit();
    // Recomputes every line's income per second and the game-wide sum.
    void RefreshLineIncomes();
    // Puts a stored world below the first, or a line that does not exist, back on its start.
    void RepairStoredPlace();
    // Sends TryResetWorld and answers true when every line of the current world is finished
    // (or a world beyond the last is stored).
    bool CheckAllComplete();
    // After a reset: the world's first line becomes current.
    void EnterResetWorld();
    // World reset of every line: line 1 of world 100.
    void Reset();
    // Every line of the current world (all without a world row) collects its stash.
    void TotalCollect();

    // The three effects started by rewards.
    void OpenBoost();
    void OpenAutoCollect();
    void StartCrewMember();

    // Lines in the order their ids first appear among the carriage rows.
    const std::vector<std::unique_ptr<FactoryInfo>>& FactoryDic() const { return factoryDic; }
    // World rows keyed by WorldID.
    const std::unordered_map<int, const RefWorld*>& RefWorldDic() const { return refWorldDic; }

    float BoostMul = 2.0f;
    bool BoostOpen = false;
    bool AutoCollect = false;
    bool IsCrewMember = false;
    double FactorysPerSecondIncome = 0.0;
    double FactorysBaseSecondIncome = 0.0;
    float crewMemberTime = 0.0f;
    float collectTime = 0.0f;
    float lastCollectTime = 0.0f;
    float offsetCollectTime = 1.0f;
    float boostTime = 0.0f;
    float extraAutoTime = 0.0f;
    float extraBoostTime = 0.0f;

private:
    // Every handler with its message, for InitMsg and ClearMsg alike.
    std::vector<std::pair<SendType, BroadcastCallBack>> Handlers();
    void OnSaveGame(MsgArgs args);
    void OnOpenBoost(MsgArgs args);
    void OnOpenAutoCollect(MsgArgs args);
    void OnCrewMember(MsgArgs args);
    void OnCEOUpgrade(MsgArgs args);
    void OnRefreshProfit(MsgArgs args);
    void OnOfflineTimeGain(MsgArgs args);
    void OnTrySetTotalSecondIncome(MsgArgs args);
    // Whether the line runs and collects with the current world.
    bool InCurrentWorld(int factoryID) const;
    // Every line of the current world other than the current one earns into its stash.
    void FillStashes(float deltaTime);
    // Steps the watched countdowns and forgets those that ended.
    void UpdateCountdowns(float deltaTime);
    void EndBoost();

    int m_curFactoryID = 1;
    int m_curWorldID = kFirstWorld;
    bool m_showNextWorld = false;
    bool m_guideClick = false;
    const RefWorld* refWorld = nullptr;
    std::unordered_map<int, const RefWorld*> refWorldDic;
    std::vector<std::unique_ptr<FactoryInfo>> factoryDic;
    std::unordered_map<int, FactoryInfo*> factoryIndex_;
    // What the incomes were last worked out with.
    IncomeConditions incomeConditions_{};
    // Carriages in WaitCutDown, each once.
    std::vector<FloorInfo*> countdowns_;
};

}  // namespace catline
