// Tween: the record of one running tween inside a Tweener (time, loops, ease, callbacks).
// Depends on engine/tween/Ease.h and engine/core/Math.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : uint8_t {
    Restart,  // every loop runs from start to end
    Yoyo,     // every second loop runs back from end to start
};

// One slot of the Tweener's pool; `generation` tells a live tween from a recycled slot.
struct Tween {
    uint32_t generation = 1;
    bool alive = false;
    bool playing = true;
    bool unscaled = false;
    uint8_t dims = 0;  // 0: delayed call, 1: float, 3: vector
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    EaseParams easeParams;
    float from[3] = {};
    float to[3] = {};
    float duration = 0.0f;
    float delay = 0.0f;
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // within the current loop
    int loops = 1;         // -1: forever
    int loopsDone = 0;
    int64_t id = 0;
    const void* target = nullptr;
    // Set with a link: the tween ends quietly once the linked object is gone.
    bool linked = false;
    std::weak_ptr<char> link;
    std::function<void(float)> onFloat;
    std::function<void(const Vec3&)> onVec3;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine
