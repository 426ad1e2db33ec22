// Time: the frame clock of the game (scaled and unscaled frame time, time scale, frame count).
// Advanced once per frame by the application loop; headless runs use the fixed 60 fps step.
// Depends on nothing.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Longest frame a windowed run counts, so a stall does not jump the game.
    static constexpr float kMaxDelta = 0.25f;

    static float deltaTime() { return s_delta; }           // scaled by timeScale
    static float unscaledDeltaTime() { return s_unscaledDelta; }
    static double time() { return s_time; }                // scaled seconds since start
    static double unscaledTime() { return s_unscaledTime; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t frameCount() { return s_frameCount; }
    // The fixed step of physics and of components that ask for one, and how many of them fall
    // into the current frame (scaled time, at most kMaxFixedSteps).
    static constexpr float kFixedDelta = 0.02f;
    static constexpr int kMaxFixedSteps = 13;  // covers the longest frame
    static float fixedDeltaTime() { return kFixedDelta; }
    static int fixedStepsThisFrame() { return s_fixedSteps; }

    // Starts a new frame that lasted `realSeconds` (clamped to [0, kMaxDelta]).
    static void BeginFrame(float realSeconds);
    // Back to the state at start-up (tests, a fresh game).
    static void Reset();

private:
    static inline float s_delta = 0.0f;
    static inline float s_unscaledDelta = 0.0f;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline float s_timeScale = 1.0f;
    static inline int64_t s_frameCount = 0;
    static inline double s_fixedAccumulator = 0.0;
    static inline int s_fixedSteps = 0;
};

}  // namespace engine
