// RandomSource: the generator engine modules draw from (particle spread, emitter shapes). The
// game installs its own seeded source, so a seeded headless run stays repeatable. Depends on
// nothing.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    // Draw from `source` from now on (null: back to the engine's own, fixed-seed generator).
    static void Install(std::mt19937_64* source);
    static std::mt19937_64& Get();
    // Uniform in [min, max] (min when max <= min).
    static float Range(float min, float max);
};

}  // namespace engine
