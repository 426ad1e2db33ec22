// SceneDump: the station scene as JSON for the driver's "dump scene": the camera (position,
// field of view, its limits and flags), the light, the line on screen and what the scene pass
// would draw.
#pragma once

#include "app/driver/ScriptSession.h"

namespace catline::driver {

Json DumpScene(GameHost& host);

}  // namespace catline::driver
