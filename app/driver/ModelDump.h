// ModelDump: the whole economy as one JSON object: balances, current world and line, every line
// with its carriages, research, CEOs, boosts and the three timed effects.
#pragma once

#include "app/driver/ScriptSession.h"
#include "model/floor/FloorState.h"

namespace catline::driver {

Json DumpModel(const ScriptSession& session);
const char* FloorStateName(FloorState state);

}  // namespace catline::driver
