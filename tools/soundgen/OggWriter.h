// Encodes float samples (interleaved when stereo) as an Ogg Vorbis file with libvorbis. The
// same samples always give the same bytes: the stream serial number is fixed.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

// `quality` is Vorbis' -0.1 to 1.0 (0.0 is about 64 kbit/s for stereo at 44.1 kHz).
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality);

}  // namespace soundgen
