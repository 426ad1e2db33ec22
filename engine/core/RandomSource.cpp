/*
 * Draws from the installed generator while its pointer is set, else from a static fallback; the
 * installed one is not owned and must outlive its use.
 */
#include "engine/core/RandomSource.h"

namespace engine {
namespace {

std::mt19937_64*& Installed() {
    static std::mt19937_64* installed = nullptr;
    return installed;
}

}  // namespace

void RandomSource::Install(std::mt19937_64* source) { Installed() = source; }

std::mt19937_64& RandomSource::Get() {
    if (Installed()) return *Installed();
    static std::mt19937_64 fallback{0x5eedu};
    return fallback;
}

float RandomSource::Range(float min, float max) {
    // The negated test also catches NaN bounds.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(Get());
}

}  // namespace engine
