// SceneObjectsDump: the scene objects a script checks on, as JSON for the driver: each
// animated object (doors, turnstiles, carriages, cats) with its active flag, world position,
// animator state and clip, and each particle effect that is playing.
#pragma once

#include "app/driver/ScriptSession.h"

namespace engine {
class Scene;
}

namespace catline::driver {

// {"Factory_1_1(Clone)/Room/Carriage_1/Double door": {"active": true, "position": [x, y, z],
// "state": "Open", "clip": "door_open"}, ...}; effects carry "playing" and "particles".
// Objects below a hidden one are left out; a hidden object itself is listed.
Json DumpSceneObjects(const engine::Scene& scene);

}  // namespace catline::driver
