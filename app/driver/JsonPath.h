// JsonPath: finds a value in a dump by a dotted path ("model.lines.1.carriages.2.level"):
// object members by name, array elements by their 0-based position.
#pragma once

#include <string>
#include <string_view>

#include "app/driver/ScriptSession.h"

namespace catline::driver {

// The value at `path` below `root`; null when a step is missing (`missing` names it).
const Json* FindPath(const Json& root, std::string_view path, std::string& missing);

// Numbers compare by value (20 equals 20.0); everything else must match exactly.
bool SameValue(const Json& a, const Json& b);

}  // namespace catline::driver
