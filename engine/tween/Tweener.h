// Tweener: runs value tweens and delayed calls on the frame clock, with eases, loops, callbacks,
// kill by id or target and a global time scale. Depends on engine/tween and engine/time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The tween clock. Callbacks may start and kill tweens at any time: killed slots are recycled only
// once no callback is running, and tweens started during Step first move at the next Step.
class Tweener {
public:
    // Multiplies the time of every tween, scaled and unscaled alike.
    static inline float timeScale = 1.0f;
    // Ease of new tweens (delayed calls run linearly).
    static inline Ease defaultEase = Ease::OutQuad;

    // The application's tweener.
    static Tweener& Main();
    // Kills every tween of Main without callbacks and restores the global settings (tests).
    static void ResetMain();

    Tweener() = default;
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle To(float from, float to, float duration, std::function<void(float)> onValue);
    TweenHandle To(Vec3 from, Vec3 to, float duration, std::function<void(const Vec3&)> onValue);
    // Calls `callback` once `delay` seconds have passed.
    TweenHandle DelayedCall(float delay, std::function<void()> callback);

    // Advances every tween by this frame's time; called once per frame.
    void Step();

    // Id 0 and a null target name no group. Each returns how many tweens it ended.
    int KillAll(bool complete = false);
    int Kill(int64_t id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    size_t ActiveCount() const { return activeCount_; }

private:
    friend class TweenHandle;

    // Counts callers on the stack; the outermost one recycles the slots of ended tweens.
    class Scope {
    public:
        explicit Scope(Tweener& tweener) : tweener_(tweener) { ++tweener_.depth_; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Tweener& tweener_;
    };

    TweenHandle Create(uint8_t dims, const float* from, const float* to, float duration);
    Tween* Find(uint32_t slot, uint32_t generation);
    void Advance(Tween& t, double dt);
    // Sends the value, then OnUpdate, then when `last` OnComplete; a kill on the way stops it.
    void Deliver(Tween& t, float blend, bool last);
    void Emit(Tween& t, float blend);
    void MarkEnded(Tween& t);
    void End(Tween& t, bool complete);
    template <class Match>
    int KillWhere(bool complete, Match match);
    void Recycle();

    std::deque<Tween> slots_;       // a deque: callbacks may add slots while a tween is referenced
    std::vector<uint32_t> active_;  // slots in start order, ended ones until recycled
    std::vector<uint32_t> free_;
    size_t activeCount_ = 0;
    int depth_ = 0;
    bool recyclePending_ = false;
};

}  // namespace engine
