// Reads raw 16-bit stereo recordings (SDL's disk audio driver writes them) and measures what a
// listener would: how loud, and whether anything reached full scale.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace catline::test {

struct PcmLevels {
    size_t samples = 0;
    int peak = 0;            // largest magnitude, 32767 is 0 dBFS
    size_t fullScale = 0;    // samples at or past full scale: clipped
    double rms = 0;          // of the whole file, 0..1
    double loudSeconds = 0;  // stereo seconds in 50 ms windows above -50 dBFS
};

PcmLevels MeasurePcm(const std::filesystem::path& file, int rate = 44100);

}  // namespace catline::test
