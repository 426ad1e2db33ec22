/*
 * Advances the game clock by one clamped frame, in real and scaled time, and splits the scaled
 * time into whole fixed steps.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    s_unscaledDelta = std::clamp(realSeconds, 0.0f, kMaxDelta);
    s_delta = s_unscaledDelta * s_timeScale;
    s_unscaledTime += s_unscaledDelta;
    s_time += s_delta;
    ++s_frameCount;
    s_fixedAccumulator += s_delta;
    s_fixedSteps = 0;
    // The remainder carries over: 0.05 s gives 2 steps and leaves 0.01, so a next frame of 0.03 s
    // gives 2 more.
    while (s_fixedAccumulator + 1e-6 >= kFixedDelta && s_fixedSteps < kMaxFixedSteps) {
        s_fixedAccumulator -= kFixedDelta;
        ++s_fixedSteps;
    }
    // Behind by more than the cap: drop the rest rather than spiral.
    if (s_fixedSteps == kMaxFixedSteps) s_fixedAccumulator = std::min(s_fixedAccumulator, static_cast<double>(kFixedDelta));
}

void Time::Reset() {
    s_delta = 0.0f;
    s_unscaledDelta = 0.0f;
    s_time = 0.0;
    s_unscaledTime = 0.0;
    s_timeScale = 1.0f;
    s_frameCount = 0;
    s_fixedAccumulator = 0.0;
    s_fixedSteps = 0;
}

}  // namespace engine
