// StateDump: the open windows, the stored preferences and the sound as JSON, for the driver's
// dumps.
#pragma once

#include "app/driver/ScriptSession.h"

namespace catline::driver {

// Names of the open windows, oldest first.
Json DumpWindows();
// The sounds started since the last audio dump with their volumes, and the music that sounds:
// {"sounds": [{"name": "click", "volume": 0.3}], "music": "music_day"} (null when silent).
Json DumpAudio();
// Every stored key in key order: {"Gold": {"type": "text", "value": "20"}, ...}.
Json DumpPrefs();

}  // namespace catline::driver
