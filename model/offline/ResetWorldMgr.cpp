#include "model/offline/ResetWorldMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/achievement/AchievementMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/mission/MissionMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {

void ResetWorldMgr::Init() {
    m_resetWorldLevel = LocalSave::GetInt(RESET_WORLD_LEVEL_KEY, 0);
    // Runs before the currencies load, so they read the emptied cash.
    if (LocalSave::GetInt(FactoryMgr::CUR_WORLD_ID_KEY, 1) >= kFirstWorldBeyond) {
        IsReset = true;
        CurrencyMgr::Instance().SetGold(0.0);
    }
    InitMsg();
}

void ResetWorldMgr::InitMsg() {
    Send::RegisterMsg(SendType::TryResetWorld,
                      BroadcastCallBack::Of<&ResetWorldMgr::OnTryResetWorld>(this));
}

void ResetWorldMgr::Clear() { ClearMsg(); }

void ResetWorldMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::TryResetWorld,
                        BroadcastCallBack::Of<&ResetWorldMgr::OnTryResetWorld>(this));
}

void ResetWorldMgr::OnTryResetWorld(MsgArgs /*args*/) { Reset(); }

void ResetWorldMgr::SetResetWorldLevel(int value) {
    m_resetWorldLevel = value;
    LocalSave::SetInt(RESET_WORLD_LEVEL_KEY, value);
    Send::SendMsg(SendType::ResetWorldLevelChange);
}

void ResetWorldMgr::StartBattle() {
    if (IsReset) {
        Reset();
    } else {
        FactoryMgr::Instance().CheckAllComplete();
    }
}

void ResetWorldMgr::Reset() {
    WindowMgr::Instance().OpenWindow(GAME_CLEAR_WINDOW);
    IsReset = false;
    SetResetWorldLevel(m_resetWorldLevel + 1);
    CurrencyMgr::Instance().SetGold(0.0);
    CEOMgr::Instance().Reset();
    UpgradeMgr::Instance().Reset();
    // Before the lines, which take their achievement factor afresh as they reset.
    AchievementMgr::Instance().Reset();
    FactoryMgr::Instance().Reset();
    // After the lines, so that random missions are sized to the income of the new cycle.
    MissionMgr::Instance().Reset();
}

}  // namespace catline
