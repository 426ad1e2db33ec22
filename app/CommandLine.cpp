/*
 * Turns the program's arguments into Options, or into an error text for the first thing found
 * wrong. ParseCommandLine works in three stages: it splits "--name=value" into two arguments,
 * reads the arguments from left to right, then refuses options that do not go together. Parsing
 * only fills in the result; acting on it is left to the caller. A new option with a value needs an
 * entry in kValueOptions, a branch in ParseCommandLine and a line in Usage.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/SystemLanguage.h"
#include "framework/lang/LanguageTable.h"

namespace catline {
namespace {

// The device clock's range: real dates from 1970 to the end of 9999.
constexpr double kLatestClock = 253402300799.0;

// The options that take a value, as "--name value" or "--name=value".
constexpr const char* kValueOptions[] = {
    "--seconds", "--save-dir",   "--assets",      "--seed",        "--language",
    "--script",  "--screenshot", "--export-save", "--import-save", "--clock",
    "--size",    "--renderer",   "--safe-area",
};

// Matters for the "=" spelling only: an option missing from the list would still work as "--name
// value" but be refused as "--name=value".
bool TakesValue(const std::string& option) {
    return std::any_of(std::begin(kValueOptions), std::end(kValueOptions),
                       [&](const char* name) { return option == name; });
}

// An argument as the player typed it, cut short when it is long.
std::string Shown(const std::string& text) {
    // Counted in bytes: a text of 40 is shown whole, one of 41 as its first 40 and "...".
    constexpr size_t kMost = 40;
    return text.size() <= kMost ? text : text.substr(0, kMost) + "...";
}

// The codes --language takes, one per offered language.
std::string LanguageCodes() {
    std::string codes;
    for (const LanguageEntry& entry : SupportedLanguages()) {
        const char* code = "";
        switch (entry.code) {
            case LanguageCode::English:
                code = "en";
                break;
            case LanguageCode::ChineseSimplified:
                code = "zh-Hans";
                break;
            case LanguageCode::ChineseTraditional:
                code = "zh-Hant";
                break;
            case LanguageCode::German:
                code = "de";
                break;
            case LanguageCode::Spanish:
                code = "es";
                break;
            case LanguageCode::French:
                code = "fr";
                break;
            case LanguageCode::Indonesian:
                code = "id";
                break;
            case LanguageCode::Italian:
                code = "it";
                break;
            case LanguageCode::Japanese:
                code = "ja";
                break;
            case LanguageCode::Korean:
                code = "ko";
                break;
            case LanguageCode::Portuguese:
                code = "pt";
                break;
            case LanguageCode::Russian:
                code = "ru";
                break;
            case LanguageCode::Thai:
                code = "th";
                break;
            case LanguageCode::Turkish:
                code = "tr";
                break;
            case LanguageCode::Vietnamese:
                code = "vi";
                break;
            default:
                // Continues the for loop, not the switch, so a language without a code here adds
                // neither a name nor a comma.
                continue;
        }
        if (!codes.empty()) codes += ", ";
        codes += code;
    }
    return codes;
}

// Whether the game offers the language a code names ("zh" alone reads as simplified).
bool OffersLanguage(const std::string& code) {
    const engine::SystemLanguage language = engine::DeviceLanguage::FromLocale(code);
    if (language == engine::SystemLanguage::Chinese) return true;
    // The engine's language number is handed over as it is, so both sides have to number the
    // languages alike.
    return language != engine::SystemLanguage::Unknown &&
           IsSupportedLanguage(static_cast<int32_t>(language));
}

// strtod stops at the first character it cannot use, so the text is a number only if `end` reached
// the closing zero: "12x" fails. An empty text would pass that test and is refused apart; isfinite
// refuses "inf", "nan" and overflow such as "1e999".
bool ToDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// Plain decimal seconds ("90", "2.5", ".5"): no sign, exponent, hex, inf or nan.
bool ToSeconds(const std::string& text, double& out) {
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::count(text.begin(), text.end(), '.');
    const bool plain =
        digits > 0 && points <= 1 && digits + points == static_cast<long>(text.size());
    return plain && ToDouble(text, out) && out <= kMaxSeconds;
}

// from_chars takes no sign or leading space for an unsigned number and reports a value over 64
// bits instead of wrapping. The pointer test refuses leftovers, as in "7x".
bool ToU64(const std::string& text, uint64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The limits and defaults are typed in by hand: 540x960 repeats the width and height in Options,
// so change them together.
std::string Usage() {
    return "usage: catline [options]\n"
           "  --headless            run without a window on the fixed 60 fps step\n"
           "  --seconds S           quit after S seconds of game time\n"
           "  --save-dir DIR        folder of the save database and the log\n"
           "  --assets DIR          folder of the game's assets\n"
           "  --seed N              fix every random draw\n"
           "  --language CODE       language instead of the system's (en, zh, ja, ...)\n"
           "  --script FILE         run automation commands from FILE (- for stdin)\n"
           "  --clock UNIX          start the device clock at this time\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --size WxH            window size (default 540x960)\n"
           "  --safe-area X,Y,W,H   screen safe area in pixels\n"
           "  --skip-asset-check    do not check the assets against their manifest (test copies)\n"
           "  --export-save FILE    write the save as a checksummed JSON document, then quit\n"
           "  --import-save FILE    replace the save with an exported one (after a backup), then "
           "quit\n"
           "  --force               import a file that holds no played game all the same\n"
           "  --renderer MODE       window drawing: auto (software without a GPU),\n"
           "                        accelerated or software\n"
           "  --version             the version\n"
           "  --help                this text\n";
}

std::string VersionText() { return std::string("catline ") + CATLINE_VERSION; }

// Stops at the first error but keeps the options read before it, so look at `error` before using
// them. An option given twice keeps its last value. `given` must leave out the program's own name,
// which would be an unknown option.
ParseResult ParseCommandLine(const std::vector<std::string>& given) {
    ParseResult result;
    Options& o = result.options;
    // "--name=value" is read as "--name value", as GNU tools do.
    std::vector<std::string> args;
    for (const std::string& a : given) {
        // The first "=" splits, so "--save-dir=a=b" gives the value "a=b".
        const size_t equals = a.find('=');
        if (a.rfind("--", 0) != 0 || equals == std::string::npos) {
            args.push_back(a);
            continue;
        }
        const std::string name = a.substr(0, equals);
        if (!TakesValue(name)) {
            result.error = "option " + name + " takes no value: " + Shown(a);
            return result;
        }
        args.push_back(name);
        // Added even when empty, as in "--assets=", so that value() refuses it instead of taking
        // the next option as the folder.
        args.push_back(a.substr(equals + 1));
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument, whatever it looks like, and moves `i` past it so that the loop
        // does not read it as an option. `a` was bound before that move, so the messages still
        // name the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "missing value for " + a;
                return false;
            }
            out = args[++i];
            // An empty folder or file name would quietly mean the default one.
            if (out.empty()) {
                result.error = "empty value for " + a;
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a mistake later in the line still sets the error.
            o.help = true;
        } else if (a == "--seconds") {
            double s = 0;
            // value() has already set the error; the break leaves the argument loop.
            if (!value(v)) break;
            if (!ToSeconds(v, s)) {
                result.error = "bad --seconds (a decimal number from 0 to 31536000): " + Shown(v);
                break;
            }
            // Set even for 0, which keeps "--seconds 0" apart from no --seconds at all.
            o.seconds = s;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) break;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) break;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) break;
            if (!ToU64(v, s)) {
                result.error = "bad --seed: " + Shown(v);
                break;
            }
            o.seed = s;
        } else if (a == "--language") {
            if (!value(o.language)) break;
            if (!OffersLanguage(o.language)) {
                result.error = "bad --language (" + LanguageCodes() + "): " + Shown(o.language);
                break;
            }
        } else if (a == "--script") {
            if (!value(o.script)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--skip-asset-check") {
            o.skipAssetCheck = true;
        } else if (a == "--export-save") {
            if (!value(o.exportSave)) break;
        } else if (a == "--import-save") {
            if (!value(o.importSave)) break;
        } else if (a == "--force") {
            o.force = true;
        } else if (a == "--clock") {
            double c = 0;
            if (!value(v)) break;
            if (!ToDouble(v, c) || c < 0.0 || c > kLatestClock) {
                result.error = "bad --clock (Unix seconds from 0 to 253402300799): " + Shown(v);
                break;
            }
            o.clock = c;
        } else if (a == "--size") {
            if (!value(v)) break;
            size_t x = v.find('x');
            uint64_t w = 0, h = 0;
            // "540x960" splits at index 3 into 540 and 960; "540x" fails because ToU64 refuses the
            // empty half. The limit of 8192 also keeps both casts to int in range.
            if (x == std::string::npos || !ToU64(v.substr(0, x), w) || !ToU64(v.substr(x + 1), h) ||
                w == 0 || h == 0 || w > 8192 || h > 8192) {
                result.error = "bad --size: " + Shown(v);
                break;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            // Records that a size was asked for, which the numbers cannot tell when it equals the
            // default.
            o.sizeGiven = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--renderer") {
            if (!value(v)) break;
            if (!engine::ParseRendererPath(v, o.renderer)) {
                result.error = "bad --renderer (auto, accelerated or software): " + Shown(v);
                break;
            }
        } else if (a == "--safe-area") {
            // Kept as text: only an empty value is refused here, and the four numbers are not
            // looked at.
            if (!value(o.safeArea)) break;
        } else {
            result.error = "unknown option: " + Shown(a);
            break;
        }
    }
    // An import replaces the save that the export would write: one or the other.
    if (result.error.empty() && !o.exportSave.empty() && !o.importSave.empty()) {
        result.error = "--export-save and --import-save cannot be given together";
    }
    // Tested after the loop, so --force may stand before --import-save. An error found earlier is
    // kept.
    if (result.error.empty() && o.force && o.importSave.empty()) {
        result.error = "--force goes with --import-save only";
    }
    return result;
}

// A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would put the
// save in "/catline" at the root.
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/catline";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/catline";
    }
    // With neither variable the path is relative, so the save goes under the current folder.
    return "catline-save";
}

}  // namespace catline
