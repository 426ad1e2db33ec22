// CommandLine: the options of the catline program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sdl/RendererPath.h"

namespace catline {

// The longest run --seconds takes: one year.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // run this long, then quit
    std::string saveDir;            // empty: the user's data folder
    std::string assetsDir;          // empty: the assets next to the build
    std::optional<uint64_t> seed;
    std::string language;  // empty: the system language
    std::string script;    // automation script ("-" for standard input)
    std::string screenshot;
    bool skipAssetCheck = false;  // test copies of the assets carry no manifest
    std::string exportSave;       // write the save to this file and quit
    std::string importSave;       // replace the save from this file and quit
    bool force = false;           // import a file that holds no played game all the same
    std::optional<double> clock;  // device clock start (Unix seconds)
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --size: the remembered window size is not used
    std::string safeArea;    // "x,y,w,h"
    bool help = false;
    bool version = false;
    engine::RendererPath renderer = engine::RendererPath::Auto;  // how the window is drawn
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// "catline <version>".
std::string VersionText();
// The default save folder: $XDG_DATA_HOME/catline or ~/.local/share/catline.
std::string DefaultSaveDir();

}  // namespace catline
