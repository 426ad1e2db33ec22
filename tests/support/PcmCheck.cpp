/*
 * Loads the whole recording as little-endian samples, takes peak, full-scale count and RMS in one
 * pass, then goes through it again in windows to time the loud parts.
 */
#include "support/PcmCheck.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace catline::test {

PcmLevels MeasurePcm(const std::filesystem::path& file, int rate) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<int16_t> s(bytes.size() / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    PcmLevels levels;
    levels.samples = s.size();
    double sum = 0;
    for (int16_t v : s) {
        // Worked out as an int, so -32768 gives 32768 and counts as full scale.
        const int m = std::abs(static_cast<int>(v));
        levels.peak = std::max(levels.peak, m);
        if (m >= 32767) ++levels.fullScale;
        sum += static_cast<double>(v) * v;
    }
    if (!s.empty()) levels.rms = std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
    // At 44100 Hz this is 2205 stereo frames, 4410 samples; a shorter tail is not measured.
    const size_t window = static_cast<size_t>(rate / 20) * 2;
    // -50 dB is a factor of about 0.00316, an RMS near 104.
    const double threshold = 32768.0 * std::pow(10.0, -50.0 / 20.0);
    for (size_t at = 0; at + window <= s.size(); at += window) {
        double w = 0;
        for (size_t i = at; i < at + window; ++i) w += static_cast<double>(s[i]) * s[i];
        if (std::sqrt(w / static_cast<double>(window)) > threshold) levels.loudSeconds += 0.05;
    }
    return levels;
}

}  // namespace catline::test
