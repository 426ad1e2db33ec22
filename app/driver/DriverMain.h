// DriverMain: `catline --script FILE`: a headless game played from a script.
#pragma once

#include <atomic>

#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace catline::driver {

// Runs the script of `options` on a game built from `config`; the process exit code.
// Without --save-dir the run keeps its values in memory, never in the player's save.
// A set `stop` (SIGTERM, SIGINT) ends the script early: the game quits and saves.
int RunScriptMain(const Options& options, GameConfig config, const std::atomic<bool>& stop);

}  // namespace catline::driver
