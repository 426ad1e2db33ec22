// Feeds arbitrary bytes to the WAV decoder of the sound clips.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/resources/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::AudioClip::Decode("sound/Fuzz", bytes);
    return 0;
}
