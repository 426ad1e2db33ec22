/*
 * Picks the assets folder from a short ordered list of candidates, taking the first that holds
 * assets. Each folder tried is recorded, and AssetsNotFoundText turns that record into the message
 * for a failed search.
 */
#include "app/AssetsLookup.h"

#include "app/BuildPlace.h"

namespace catline {
namespace {

namespace fs = std::filesystem;

// An assets folder holds the reference tables at least.
bool HoldsAssets(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "refdata", ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A folder that does not exist makes the comparison false instead of throwing.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

AssetsSearch FindAssets(const std::string& given, const fs::path& executable) {
    AssetsSearch search;
    std::vector<fs::path> candidates;
    if (!given.empty()) {
        // The only candidate then, so a mistyped folder fails rather than falling back to another.
        candidates.push_back(given);
    } else {
        const fs::path bin = executable.parent_path();
        if (SameFolder(bin, build_place::BuildDir())) {
            candidates.push_back(build_place::SourceAssets());
        }
        // From /usr/bin this gives /usr/share/catline; the ".." is resolved on the text alone.
        candidates.push_back((bin / ".." / "share" / "catline").lexically_normal());
        // Debian's place for a game's data, beside /usr/games.
        candidates.push_back((bin / ".." / "share" / "games" / "catline").lexically_normal());
    }
    for (const fs::path& folder : candidates) {
        search.looked.push_back(folder.string());
        if (HoldsAssets(folder)) {
            search.found = folder.string();
            break;
        }
    }
    return search;
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // The link names the running binary even when argv0 is a bare name found through PATH.
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? argv0 : "", ec);
}

std::string AssetsNotFoundText(const AssetsSearch& search) {
    std::string text = "catline: no assets found (looked in ";
    for (size_t i = 0; i < search.looked.size(); ++i) {
        text += (i ? ", " : "") + search.looked[i];
    }
    return text + ")";
}

}  // namespace catline
