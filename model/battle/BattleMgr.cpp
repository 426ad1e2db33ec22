#include "model/battle/BattleMgr.h"

namespace catline {

void BattleMgr::StartBattle() {
    // The offline and world-reset managers join here as they are built.
    state = BattleState::Game;
}

}  // namespace catline
