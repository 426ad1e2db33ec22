// Feeds arbitrary text to the readers of stored numbers (doubles, 64-bit integers, balances,
// dates) and checks that what the game writes reads back as written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "framework/save/NumberText.h"
#include "framework/tools/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double value = 0;
    if (catline::ParseDouble(text, value) && !std::isfinite(value)) __builtin_trap();
    int64_t whole = 0;
    if (catline::ParseLong(text, whole)) {
        // Leading zeros read too ("02"); what the game writes reads back as the same number.
        int64_t back = 0;
        if (!catline::ParseLong(catline::FormatLong(whole), back) || back != whole)
            __builtin_trap();
    }
    catline::DateTime date;
    if (catline::DateTime::TryParseGeneral(text, date)) (void)date.ToGeneralString();

    engine::Prefs::Store().SetString("Gold", text);
    const double amount = catline::LocalSave::GetAmount("Gold");
    if (!(amount >= 0) || !std::isfinite(amount)) __builtin_trap();

    // The first eight bytes as a double: the "0" format reads back as the whole number it wrote.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        const std::string written = catline::FormatDouble0(raw);
        double back = 0;
        // Within 15 digits of the largest double the text reads as out of range (the fuzzer found
        // it; the save refuses to store such a value).
        if (std::fabs(raw) < 1e308 && !catline::ParseDouble(written, back)) __builtin_trap();
        // The cut to 15 significant digits comes before the rounding, so a value just under a
        // half can round up: within a half plus the cut.
        if (std::isfinite(raw) && std::fabs(raw) < 1e15 &&
            std::fabs(back - raw) > 0.5 + std::fabs(raw) * 1e-14) {
            __builtin_trap();
        }
    }
    return 0;
}
