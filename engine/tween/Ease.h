// Ease: easing curves that map a tween's progress in [0, 1] to its blend from start to end value.
// Depends on nothing.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// Shape parameters; each curve reads only its own.
struct EaseParams {
    float overshoot = 1.70158f;  // back: how far past the ends it swings (1.70158 gives 10 %)
    float amplitude = 1.0f;      // elastic: peak height relative to the distance (at least 1)
    float period = 0.3f;         // elastic: length of one wobble in progress units (in-out: x 1.5)
    int flashes = 3;             // flash: how many times the value reaches the end (at least 1)
};

// Blend factor for progress t; t is clamped to [0, 1] and the ends give exactly 0 and 1.
float EaseValue(Ease ease, float t, const EaseParams& params = {});

const char* EaseName(Ease ease);

}  // namespace engine
