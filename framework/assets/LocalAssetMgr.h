#pragma once

#include <optional>
#include <string>

#include "framework/core/Singleton.h"

namespace catline {

// Loads the game's resources by path from the assets folder.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    // The text of "refdata/" + name; nothing (and "Failed Load_RefData from " + path) when
    // it is missing.
    std::optional<std::string> Load_RefData(const std::string& name);
};

}  // namespace catline
