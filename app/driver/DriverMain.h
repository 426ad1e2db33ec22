// DriverMain: `catline --script FILE`: a headless game played from a script.
#pragma once

#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace catline::driver {

// Runs the script of `options` on a game built from `config`; the process exit code.
// Without --save-dir the run keeps its values in memory, never in the player's save.
int RunScriptMain(const Options& options, GameConfig config);

}  // namespace catline::driver
