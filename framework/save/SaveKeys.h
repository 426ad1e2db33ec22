// Save keys: every stored key the game reads or writes, by name, prefix or pattern, with the
// kind of value it holds. An imported save is checked against it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace catline {

// The kind of value a key of the game holds, or nothing for a key the game does not know.
std::optional<engine::PrefType> KnownSaveKeyType(std::string_view key);

}  // namespace catline
