/*
 * Lets the offline and world-reset managers finish their calls before the state becomes Game.
 */
#include "model/battle/BattleMgr.h"

#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"

namespace catline {

void BattleMgr::StartBattle() {
    OfflineMgr::Instance().OnPause(false);
    ResetWorldMgr::Instance().StartBattle();
    state = BattleState::Game;
}

}  // namespace catline
