// SaveNotice: what the player is told about the save: a restore from a backup, a fresh start
// after damage, and saving that fails or works again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/PrefBackend.h"
#include "framework/tools/Format.h"

namespace catline {

// What the player is told: a short line for the message tip (a key of the language table and
// its arguments), the whole story for the log.
struct SaveNotice {
    std::string tip;
    std::string detail;
    bool problem = true;
    std::vector<FormatArg> tipArgs = {};
};

// For what opening the save found; an empty tip when there is nothing to say.
SaveNotice OpenNotice(const engine::PrefOpenReport& report);
SaveNotice SaveFailedNotice();
SaveNotice SavingWorksAgainNotice();
// Shows the tip in the game and writes the detail to the log (and so to stderr).
void ShowSaveNotice(const SaveNotice& notice);
// Real time in Unix seconds, whatever the game's device clock says (backups are named by it).
int64_t WallClockNow();
// "2 h 5 min", "4 min", "30 s": a rough span for the log.
std::string RoughSpan(int64_t seconds);
// The restore tip for a loss of `seconds`: its key by the span's unit, with the figures.
SaveNotice RestoredTip(int64_t seconds);

}  // namespace catline
