// Feeds arbitrary text to the reader of publisher.json (advert pacing and service settings).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "services/publisher/PublisherSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)catline::PublisherSettings::Parse(text, "fuzz");
    return 0;
}
