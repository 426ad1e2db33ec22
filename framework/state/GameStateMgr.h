// GameStateMgr: the top-level game state; entering a state opens its windows.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/Singleton.h"

namespace catline {

enum class GameState : int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

const char* GameStateName(GameState state);

class GameStateMgr : public Singleton<GameStateMgr> {
public:
    GameState curState = GameState::None;

    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);
    GameState PreState() const { return preState; }

    // What entering Main does after its windows are open (the economy gate lives above this
    // layer); installed at start-up.
    std::function<void()> onMainEntered;

private:
    GameState preState = GameState::None;
};

}  // namespace catline
