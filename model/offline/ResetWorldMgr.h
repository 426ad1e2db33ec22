#pragma once

#include <string_view>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace catline {

// Carries out the world reset: on completion of the last world, or for an old save found
// beyond it.
class ResetWorldMgr : public Singleton<ResetWorldMgr> {
public:
    static constexpr std::string_view RESET_WORLD_LEVEL_KEY = "RESET_WORLD_LEVEL";
    static constexpr std::string_view GAME_CLEAR_WINDOW = "GameClearWindow";
    // Stored worlds from this one on are beyond the last world.
    static constexpr int kFirstWorldBeyond = 105;

    // Reads the reset count, checks for an old save (cash 0 at once), registers TryResetWorld.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();
    // When the main game state starts: the due reset, or the world completion test.
    void StartBattle();
    // Game-clear window, count + 1, cash 0, then CEOs, research and every line.
    void Reset();

    int ResetWorldLevel() const { return m_resetWorldLevel; }
    // Stores and sends ResetWorldLevelChange.
    void SetResetWorldLevel(int value);

    // An old save beyond the last world was found; the reset runs when the main state starts.
    bool IsReset = false;

private:
    void OnTryResetWorld(MsgArgs args);

    int m_resetWorldLevel = 0;
};

}  // namespace catline
