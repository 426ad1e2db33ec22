// Feeds arbitrary text to the reader of window.json, the window's remembered placement.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzQuiet.h"
#include "app/WindowPlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    // Made once per process and named after the process id, so parallel fuzzing processes write to
    // separate files.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                           ("catline-fuzz-window-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    {
        // The surrounding block destroys the stream before Load runs, so the bytes are flushed and
        // the file is closed by then. Truncating drops the tail of a longer earlier input.
        std::ofstream out(folder / catline::WindowPlacement::kFileName,
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (auto placement = catline::WindowPlacement::Load(folder.string())) {
        placement->KeepOnScreen({{0, 0, 1920, 1080}});
    }
    return 0;
}
