// Save keys: every stored key the game reads or writes, by name, prefix or pattern, with the
// kind of value it holds. An imported save is checked against it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace catline {

// The kind of value a key of the game holds, or nothing for a key the game does not know.
std::optional<engine::PrefType> KnownSaveKeyType(std::string_view key);

// Whether the values hold any of the keys that the first minute of play always writes: without
// one they are no save of a game played (an export of an empty or mistyped folder).
bool LooksPlayed(const std::function<bool(std::string_view key)>& has);
bool LooksPlayed(const engine::PrefMap& values);

}  // namespace catline
