// Feeds arbitrary text to the sprite atlas description parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/resources/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::SpriteAtlas::Parse("atlas/Fuzz", text);
    return 0;
}
