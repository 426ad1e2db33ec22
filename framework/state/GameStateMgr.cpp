/*
 * Switches the top-level state by closing window groups 0 to 4 and opening the windows of the new
 * state. Both state fields change before any window does, so code that runs while windows close or
 * open already reads the new state.
 */
#include "framework/state/GameStateMgr.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/window/WindowMgr.h"

namespace catline {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::None: return "None";
        case GameState::Loading: return "Loading";
        case GameState::Main: return "Main";
        case GameState::Battle: return "Battle";
        case GameState::GameOver: return "GameOver";
    }
    // Reached by a value outside the enum; callers have to check for null before making a string
    // of it.
    return nullptr;
}

void GameStateMgr::SwitchState(GameState state) {
    // This is only logged: the switch goes on, the windows are closed and reopened, and preState
    // ends up equal to curState.
    if (state == curState) engine::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    WindowMgr& windows = WindowMgr::Instance();
    for (int group = 0; group <= 4; ++group) windows.CloseGroupWindow(group);
    switch (state) {
        case GameState::None: break;
        case GameState::Loading: windows.OpenWindow("LoadingWindow"); break;
        case GameState::Main:
            windows.OpenWindow("MainWindow");
            windows.OpenWindow("TopDataWindow");
            if (onMainEntered) onMainEntered();
            break;
        case GameState::Battle: windows.OpenWindow("BattleWindow"); break;
        case GameState::GameOver: windows.OpenWindow("GameOverWindow"); break;
        default: {
            // An out-of-range value has no name; print its number.
            engine::Log::Error("Undefined:" + std::to_string(static_cast<int32_t>(state)));
            break;
        }
    }
}

}  // namespace catline
