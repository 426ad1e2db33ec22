// Feeds arbitrary bytes to the reader of the sound clips (Ogg pages and the Vorbis header);
// the WAV files it once read stay in its corpus.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "FuzzQuiet.h"
#include "engine/resources/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::AudioClip::Decode("sound/Fuzz", std::move(bytes));
    return 0;
}
