#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    s_unscaledDelta = std::clamp(realSeconds, 0.0f, kMaxDelta);
    s_delta = s_unscaledDelta * s_timeScale;
    s_unscaledTime += s_unscaledDelta;
    s_time += s_delta;
    ++s_frameCount;
}

void Time::Reset() {
    s_delta = 0.0f;
    s_unscaledDelta = 0.0f;
    s_time = 0.0;
    s_unscaledTime = 0.0;
    s_timeScale = 1.0f;
    s_frameCount = 0;
}

}  // namespace engine
