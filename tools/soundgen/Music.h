// The two music loops: a day tune and a night tune, written as MIDI scores and rendered with
// FluidSynth and the General MIDI SoundFont, cut so that the end runs into the start.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct MusicLoop {
    std::string name;
    std::string what;
    std::vector<float> stereo;  // interleaved left, right at 44.1 kHz
};

// Renders both loops in `work` (a scratch folder); false with a message when FluidSynth fails.
bool MakeMusic(const std::string& work, const std::string& soundFont, std::vector<MusicLoop>& out);

}  // namespace soundgen
