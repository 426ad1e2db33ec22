// StateDump: the open windows and the stored preferences as JSON, for the driver's dumps.
#pragma once

#include "app/driver/ScriptSession.h"

namespace catline::driver {

// Names of the open windows, oldest first.
Json DumpWindows();
// Every stored key in key order: {"Gold": {"type": "text", "value": "20"}, ...}.
Json DumpPrefs();

}  // namespace catline::driver
