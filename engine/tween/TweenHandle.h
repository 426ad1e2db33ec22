// TweenHandle: a small value naming one tween of a Tweener; set-up calls chain and do nothing once
// the tween has ended. Depends on engine/tween/Tween.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweener;

// Stays safe to keep and call after its tween ended; it must not outlive its Tweener.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle SetEase(Ease ease, const EaseParams& params = {}) const;
    TweenHandle SetDelay(float seconds) const;
    // Unscaled tweens ignore the game's time scale (still follow Tweener::timeScale).
    TweenHandle SetUpdate(bool unscaled) const;
    // Total number of runs; -1 runs forever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle SetId(int64_t id) const;
    TweenHandle SetTarget(const void* target) const;
    // Ends the tween without callbacks once the token expires (its object was freed).
    TweenHandle SetLink(std::weak_ptr<char> token) const;
    TweenHandle Pause() const;
    TweenHandle Play() const;

    // With `complete`, jumps to the end value and fires OnUpdate and OnComplete first.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    // Seconds played in the current loop (the delay not counted) and the length of one loop.
    float Elapsed() const;
    float Duration() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Tweener;
    TweenHandle(Tweener* owner, uint32_t slot, uint32_t generation)
        : owner_(owner), slot_(slot), generation_(generation) {}
    Tween* Get() const;

    Tweener* owner_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
