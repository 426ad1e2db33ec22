// BattleMgr: the gate that decides whether the economy ticks.
#pragma once

#include <cstdint>

#include "framework/core/Singleton.h"

namespace catline {

enum class BattleState : int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

class BattleMgr : public Singleton<BattleMgr> {
public:
    BattleState state = BattleState::Wait;

    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    // Settles the time away, checks an old world, then opens the gate.
    void StartBattle();
};

}  // namespace catline
