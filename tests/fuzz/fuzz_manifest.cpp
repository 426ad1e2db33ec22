// Feeds arbitrary text to the asset manifest reader, through a file as the game reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzQuiet.h"
#include "app/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("catline-fuzz-manifest-" + std::to_string(getpid()));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<catline::ManifestEntry> entries;
    std::string error;
    (void)catline::AssetManifest::Read(file, entries, error);
    return 0;
}
