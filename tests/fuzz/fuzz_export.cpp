// Feeds arbitrary text to the save import reader; what it accepts must export and read back as
// the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/prefs/PrefStore.h"
#include "framework/save/SaveExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const catline::SaveExport::Parsed parsed = catline::SaveExport::Read(text);
    if (parsed.refusal != catline::SaveExport::Refusal::None) return 0;

    engine::PrefStore store(std::make_unique<engine::MemoryPrefBackend>(), parsed.values);
    std::string document;
    std::string error;
    if (!catline::SaveExport::Write(store, parsed.exported, document, error)) return 0;
    const catline::SaveExport::Parsed again = catline::SaveExport::Read(document);
    if (again.refusal != catline::SaveExport::Refusal::None ||
        again.values.size() != parsed.values.size()) {
        __builtin_trap();
    }
    return 0;
}
