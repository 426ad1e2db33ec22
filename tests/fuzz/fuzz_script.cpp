// Feeds arbitrary text to the automation driver's script parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "app/driver/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const catline::driver::ParsedScript parsed = catline::driver::ParseScript(text);
    for (const auto& line : parsed.lines) {
        // Every word lies inside its line.
        for (const auto& word : line.words) {
            if (word.offset > line.text.size()) __builtin_trap();
        }
    }
    return 0;
}
