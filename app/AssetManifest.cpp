/*
 * Builds, reads and checks a text list of asset files, each with its size and SHA-256. Verify runs
 * the whole path: it finds the manifest, has Read turn it into entries and hands those to Check,
 * stopping at the first stage that fails. Write produces the format that Read accepts, so a change
 * of header or field order has to be made in both. Check can use a stamp file as a cache of
 * earlier hashing; losing that file costs time, not correctness.
 */
#include "app/AssetManifest.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/BuildPlace.h"
#include "engine/hash/Sha256.h"

namespace catline {
namespace {

namespace fs = std::filesystem;

// Read compares the first line with this in full, so a changed header makes existing manifests
// unreadable.
constexpr const char* kHeader = "catline-assets 1";
// Check names this many problems and only counts the rest: seven bad files give five names and ";
// and 2 more".
constexpr int kMaxReported = 5;

// Digests are compared as plain strings later on, where "AB" and "ab" would differ, so upper case
// is refused.
bool IsHex(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// What an earlier check found right: a file's digest at its size and modification time.
struct Stamp {
    uint64_t size = 0;
    int64_t time = 0;
    std::string sha256;
    // Lets Check compare two whole maps of stamps to see whether the stamp file needs writing.
    bool operator==(const Stamp&) const = default;
};

// "sha256 size time path" lines; anything else is skipped (the file is then hashed again).
std::map<std::string, Stamp> ReadStamps(const fs::path& file) {
    std::map<std::string, Stamp> stamps;
    // A file that cannot be opened yields no lines, so the map stays empty and Check hashes
    // everything.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Stamp s;
        std::string path;
        if (!(fields >> s.sha256 >> s.size >> s.time) || !IsHex(s.sha256)) continue;
        // Drops the one space after the time; left in, it would start the path and no manifest
        // entry would match it.
        fields.get();
        if (!std::getline(fields, path) || path.empty()) continue;
        stamps[path] = s;
    }
    return stamps;
}

// Writes a neighbour ending in ".new" and renames it over the old stamps, which stay in place
// until then. A failure is not reported: the next check just has more to hash.
void WriteStamps(const fs::path& file, const std::map<std::string, Stamp>& stamps) {
    std::error_code ec;
    const fs::path temp = file.string() + ".new";
    {
        // Has its own scope so that it is flushed and closed before the rename.
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [path, s] : stamps)
            out << s.sha256 << " " << s.size << " " << s.time << " " << path << "\n";
        if (!out) return;
    }
    fs::rename(temp, file, ec);
}

// The file's modification time in the file clock's ticks (negative before its epoch).
std::optional<int64_t> ModifiedAt(const fs::path& file) {
    std::error_code ec;
    const auto t = fs::last_write_time(file, ec);
    // Without a time Check neither uses nor makes a stamp for the file.
    if (ec) return std::nullopt;
    return static_cast<int64_t>(t.time_since_epoch().count());
}

}  // namespace

// Parses "sha256 size path" lines and stops at the first bad one. On false `entries` may still
// hold the lines before it, so use it only on true.
bool AssetManifest::Read(const fs::path& file, std::vector<ManifestEntry>& entries,
                         std::string& error) {
    entries.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the asset manifest " + file.string();
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        error = "the asset manifest " + file.string() + " is not a manifest";
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        // Only the first two spaces separate fields, so a path may hold spaces: "<digest> 12 ui/my
        // icon.png" gives size 12 and path "ui/my icon.png".
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        ManifestEntry entry;
        const std::string_view sizeText =
            second == std::string::npos
                ? std::string_view()
                : std::string_view(line).substr(first + 1, second - first - 1);
        const auto [end, ec] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), entry.size);
        // The size must be used up to its last character: "12a" stops at the "a", and "-5" or an
        // empty field is an error. The last test refuses a line with no path.
        if (second == std::string::npos || !IsHex(line.substr(0, first)) || ec != std::errc() ||
            end != sizeText.data() + sizeText.size() || second + 1 >= line.size()) {
            error = "the asset manifest " + file.string() + " is malformed at line " +
                    std::to_string(number);
            return false;
        }
        entry.sha256 = line.substr(0, first);
        entry.path = line.substr(second + 1);
        // A listed path stays inside the assets folder.
        const fs::path relative(entry.path);
        // Whole path components are compared, so "../save" is refused while a name like "a..b"
        // passes.
        if (relative.is_absolute() || std::any_of(relative.begin(), relative.end(),
                                                  [](const fs::path& p) { return p == ".."; })) {
            error = "the asset manifest " + file.string() +
                    " names a path outside the assets: " + entry.path;
            return false;
        }
        entries.push_back(std::move(entry));
    }
    // With no entries Check would find nothing wrong and pass, so a bare header is refused.
    if (entries.empty()) {
        error = "the asset manifest " + file.string() + " lists no files";
        return false;
    }
    return true;
}

std::string AssetManifest::Write(const fs::path& assets) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = fs::relative(it->path(), assets).generic_string();
        if (name != kFileName) names.push_back(name);
    }
    // The directory walk has no fixed order; sorting gives the same text for the same files.
    std::sort(names.begin(), names.end());
    std::string text = std::string(kHeader) + "\n";
    for (const std::string& name : names) {
        const fs::path file = assets / name;
        text += engine::Sha256::OfFile(file).value_or(std::string(64, '0')) + " " +
                std::to_string(fs::file_size(file, ec)) + " " + name + "\n";
    }
    return text;
}

// Goes through all entries, with the cheap tests first: existence, size, stamp, and only then the
// hash. Files that no entry lists are not looked for.
bool AssetManifest::Check(const fs::path& assets, const std::vector<ManifestEntry>& entries,
                          std::string& error, const fs::path& stampFile) {
    int problems = 0;
    error.clear();
    const std::map<std::string, Stamp> stamps =
        stampFile.empty() ? std::map<std::string, Stamp>{} : ReadStamps(stampFile);
    // Holds only what this run confirmed, so files that failed or left the manifest drop out of
    // the stamp file.
    std::map<std::string, Stamp> found;
    for (const ManifestEntry& entry : entries) {
        const fs::path file = assets / entry.path;
        std::error_code ec;
        const uintmax_t size = fs::file_size(file, ec);
        std::string problem;
        if (ec) {
            problem = "missing " + entry.path;
        } else if (size != entry.size) {
            problem = "altered " + entry.path + " (" + std::to_string(size) + " bytes, " +
                      std::to_string(entry.size) + " expected)";
        } else {
            // Read before the hashing: if a write moves the time meanwhile, the stamp keeps the
            // old time and misses at the next check.
            const std::optional<int64_t> time = ModifiedAt(file);
            auto stamp = stamps.find(entry.path);
            // The digest ties the stamp to this manifest: an entry with a new digest is hashed
            // even if size and time match.
            const bool stamped = stamp != stamps.end() && time && stamp->second.size == size &&
                                 stamp->second.time == *time &&
                                 stamp->second.sha256 == entry.sha256;
            if (stamped) {
                found[entry.path] = stamp->second;
            } else if (engine::Sha256::OfFile(file) != entry.sha256) {
                problem = "altered " + entry.path + " (its SHA-256 differs)";
            } else if (time) {
                found[entry.path] = Stamp{size, *time, entry.sha256};
            }
        }
        if (problem.empty()) continue;
        if (problems++ < kMaxReported) error += (error.empty() ? "" : "; ") + problem;
    }
    if (problems > kMaxReported) {
        error += "; and " + std::to_string(problems - kMaxReported) + " more";
    }
    if (!stampFile.empty() && found != stamps) WriteStamps(stampFile, found);
    return problems == 0;
}

fs::path AssetManifest::Find(const fs::path& assets) {
    std::error_code ec;
    const fs::path own = assets / kFileName;
    if (fs::exists(own, ec)) return own;
    // Compares the folders themselves, so a symbolic link to the source assets counts too. The
    // build's path is returned untested; Read reports it if it cannot be opened.
    if (fs::equivalent(assets, build_place::SourceAssets(), ec))
        return build_place::AssetManifest();
    return {};
}

bool AssetManifest::Verify(const fs::path& assets, std::string& error, const fs::path& stampFile) {
    std::error_code ec;
    // Tested first, or a missing folder would be reported as one without a manifest.
    if (!fs::is_directory(assets, ec)) {
        error = "the assets folder " + assets.string() + " does not exist";
        return false;
    }
    const fs::path manifest = Find(assets);
    if (manifest.empty()) {
        error = "the assets folder " + assets.string() + " has no " + kFileName +
                " (--skip-asset-check runs a test copy without one)";
        return false;
    }
    std::vector<ManifestEntry> entries;
    if (!Read(manifest, entries, error)) return false;
    if (Check(assets, entries, error, stampFile)) return true;
    error = "the assets in " + assets.string() + " do not match their manifest: " + error;
    return false;
}

}  // namespace catline
