// The game's sound effects, each drawn by the synthesiser from a few notes and noises.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct Effect {
    std::string name;  // the file name under assets/sound/, without ".ogg"
    std::string what;  // for the README
    Buffer sound;
};

std::vector<Effect> MakeEffects();

}  // namespace soundgen
