// AssetsLookup: where the program finds its assets: --assets wins; run from its build folder it
// takes the source tree's; installed, the share/catline folder beside its bin/ folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace catline {

struct AssetsSearch {
    std::string found;                // empty when no folder holds the assets
    std::vector<std::string> looked;  // every folder tried, in order
};

// `given` is --assets (empty: not given); `executable` the running program's path.
AssetsSearch FindAssets(const std::string& given, const std::filesystem::path& executable);

// The path of the running program (from /proc, else as started: `argv0`).
std::filesystem::path ExecutablePath(const char* argv0);

// "catline: no assets found (looked in A, B)".
std::string AssetsNotFoundText(const AssetsSearch& search);

}  // namespace catline
