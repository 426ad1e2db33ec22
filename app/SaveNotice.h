// SaveNotice: what the player is told about the save: a restore from a backup, a fresh start
// after damage, and saving that fails or works again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/PrefBackend.h"

namespace catline {

// The message for what opening the save found; empty when there is nothing to say.
std::string OpenNotice(const engine::PrefOpenReport& report);
std::string SaveFailedNotice();
std::string SavingWorksAgainNotice();
// Shows the message as a tip in the game and writes it to the log (and so to stderr).
void ShowSaveNotice(const std::string& text, bool problem = true);
// Real time in Unix seconds, whatever the game's device clock says (backups are named by it).
int64_t WallClockNow();
// "2 h 5 min", "4 min", "30 s": a rough span for the player.
std::string RoughSpan(int64_t seconds);

}  // namespace catline
