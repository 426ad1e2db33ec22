// AssetManifest: the list of the game's asset files with their sizes and SHA-256, written at
// build time; the program checks the assets against it before it touches the save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace catline {

struct ManifestEntry {
    std::string path;  // relative to the assets folder, with "/"
    uint64_t size = 0;
    std::string sha256;
};

class AssetManifest {
public:
    // The manifest's name inside an assets folder that carries its own.
    static constexpr const char* kFileName = "assets.manifest";

    // Reads a manifest file; false with the reason when it is missing or malformed.
    static bool Read(const std::filesystem::path& file, std::vector<ManifestEntry>& entries,
                     std::string& error);
    // Text of a manifest for the files of `assets` (what the build writes).
    static std::string Write(const std::filesystem::path& assets);
    // Every listed file exists with its size and digest; otherwise false with one line per
    // missing or altered file (up to a few) in `error`. With a stamp file, a file whose size
    // and modification time match what an earlier check stamped for its digest is not hashed
    // again; the files hashed and found right are stamped for the next check.
    static bool Check(const std::filesystem::path& assets,
                      const std::vector<ManifestEntry>& entries, std::string& error,
                      const std::filesystem::path& stampFile = {});
    // The manifest for an assets folder: its own file, else the build's for the source assets;
    // empty when there is none.
    static std::filesystem::path Find(const std::filesystem::path& assets);
    // Find, Read and Check together; the error names the folder.
    static bool Verify(const std::filesystem::path& assets, std::string& error,
                       const std::filesystem::path& stampFile = {});
    // The stamp file's name in the save folder.
    static constexpr const char* kStampName = "assets.stamp";
};

}  // namespace catline
