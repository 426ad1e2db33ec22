/*
 * Looks its tween up anew on each call and writes the setting straight into the record, then
 * returns a copy of the handle for chaining. The Tweener reads those fields as it advances, so
 * settings also take effect on a tween that is already running.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tweener.h"

namespace engine {

// Recycling a slot raises its generation, so a handle to the tween that used it before finds
// nothing.
Tween* TweenHandle::Get() const { return owner_ ? owner_->Find(slot_, generation_) : nullptr; }

TweenHandle TweenHandle::SetEase(Ease ease, const EaseParams& params) const {
    if (Tween* t = Get()) {
        t->ease = ease;
        t->easeParams = params;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tween* t = Get()) t->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (Tween* t = Get()) t->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (Tween* t = Get()) {
        // Any negative count becomes -1 and 0 becomes a single run, so a finite count is at least
        // 1.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::SetId(int64_t id) const {
    if (Tween* t = Get()) t->id = id;
    return *this;
}

TweenHandle TweenHandle::SetTarget(const void* target) const {
    if (Tween* t = Get()) t->target = target;
    return *this;
}

TweenHandle TweenHandle::SetLink(std::weak_ptr<char> token) const {
    if (Tween* t = Get()) {
        // The flag is needed because an empty weak_ptr also counts as expired; without it tweens
        // with no link would end at their first step.
        t->linked = true;
        t->link = std::move(token);
    }
    return *this;
}

TweenHandle TweenHandle::Pause() const {
    if (Tween* t = Get()) t->playing = false;
    return *this;
}

TweenHandle TweenHandle::Play() const {
    if (Tween* t = Get()) t->playing = true;
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) {
        // Holds back recycling until End has finished with the record, as its callbacks may kill
        // further tweens.
        Tweener::Scope scope(*owner_);
        owner_->End(*t, complete);
    }
}

bool TweenHandle::IsPlaying() const {
    // Also true while the delay is still running.
    const Tween* t = Get();
    return t != nullptr && t->playing;
}

float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    return t != nullptr ? static_cast<float>(t->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
    const Tween* t = Get();
    return t != nullptr ? t->duration : 0.0f;
}

}  // namespace engine
