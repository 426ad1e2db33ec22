// Feeds arbitrary text to the animation controller reader (anim/*.json: clips, curves, keys,
// parameters, states, transitions).
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/anim/AnimClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded()) (void)engine::AnimController::Parse(doc, "anim/Fuzz");
    return 0;
}
