// MetaDump: the meta game as JSON for `dump model`: mission slots, the current line's
// achievements, the free spin and the tips on screen.
#pragma once

#include "app/driver/ScriptSession.h"

namespace catline::driver {

Json DumpMissions();
Json DumpAchievements();
Json DumpSpin();
Json DumpTips();

}  // namespace catline::driver
