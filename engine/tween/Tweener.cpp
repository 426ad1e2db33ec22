/*
 * Runs tweens from a pool of reusable slots. Create fills a slot and lists it in active_, Step
 * walks that list, Advance turns time into a blend, and Deliver passes it to the callbacks. Ending
 * a tween only marks it; Recycle empties the slot and shortens the list when the outermost Scope
 * closes. That delay lets callbacks start and kill tweens while a walk over the list is under way.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are sums of floats; absorb their rounding so a 0.5 s tween ends on frame 30.
constexpr double kTweenTimeSlack = 1e-6;

// Calls a callback from a local so that it may replace itself (or kill its tween) safely.
template <class Fn, class... Args>
void Invoke(Fn& slot, const Args&... args) {
    if (!slot) return;
    Fn fn = std::move(slot);
    slot = nullptr;
    fn(args...);
    // A replacement set during the call stays; otherwise the original goes back.
    if (!slot) slot = std::move(fn);
}

// Blend at the end of loop `index`: backward loops of a yoyo end on the start value.
float LoopEndBlend(const Tween& t, int index) {
    // For a yoyo, loop 0 ends at 1, loop 1 at 0 and loop 2 at 1 again.
    return t.loopType == LoopType::Yoyo && index % 2 == 1 ? 0.0f : 1.0f;
}

// The ends are returned as they are, since from + (to - from) can round to something other than
// `to`.
float Blend(float from, float to, float blend) {
    if (blend == 1.0f) return to;
    if (blend == 0.0f) return from;
    return from + (to - from) * blend;
}

float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

Tweener::Scope::~Scope() {
    if (--tweener_.depth_ == 0) tweener_.Recycle();
}

Tweener& Tweener::Main() {
    static Tweener main;
    return main;
}

void Tweener::ResetMain() {
    Main().KillAll(false);
    timeScale = 1.0f;
    defaultEase = Ease::OutQuad;
}

Tweener::~Tweener() { KillAll(false); }

TweenHandle Tweener::To(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenHandle handle = Create(1, &from, &to, duration);
    slots_[handle.slot_].onFloat = std::move(onValue);
    return handle;
}

TweenHandle Tweener::To(Vec3 from, Vec3 to, float duration,
                        std::function<void(const Vec3&)> onValue) {
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    TweenHandle handle = Create(3, a, b, duration);
    slots_[handle.slot_].onVec3 = std::move(onValue);
    return handle;
}

// The wait is the duration of a tween without values, and the call is its completion callback.
// Setting OnComplete on the returned handle therefore replaces the call.
TweenHandle Tweener::DelayedCall(float delay, std::function<void()> callback) {
    TweenHandle handle = Create(0, nullptr, nullptr, delay);
    Tween& t = slots_[handle.slot_];
    t.ease = Ease::Linear;
    t.onComplete = std::move(callback);
    return handle;
}

TweenHandle Tweener::Create(uint8_t dims, const float* from, const float* to, float duration) {
    uint32_t slot;
    // A reused slot was reset by Recycle and differs from a new one only in its generation.
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Tween& t = slots_[slot];
    t.alive = true;
    t.dims = dims;
    t.ease = defaultEase;
    t.duration = NonNegative(duration);
    std::copy(from, from + dims, t.from);
    std::copy(to, to + dims, t.to);
    active_.push_back(slot);
    ++activeCount_;
    return {this, slot, t.generation};
}

Tween* Tweener::Find(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    Tween& t = slots_[slot];
    return t.generation == generation && t.alive ? &t : nullptr;
}

void Tweener::Step() {
    Scope scope(*this);
    // A negative time scale counts as 0, so tweens stop but do not run backwards.
    const double factor = std::max(0.0f, timeScale);
    const double scaled = static_cast<double>(Time::deltaTime()) * factor;
    const double unscaled = static_cast<double>(Time::unscaledDeltaTime()) * factor;
    // Tweens started by callbacks land behind `count` and first move at the next step.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = slots_[active_[i]];
        if (!t.alive || !t.playing) continue;
        // Checked before Advance, so that no callback touches an object that is gone.
        if (t.linked && t.link.expired()) {
            MarkEnded(t);
            continue;
        }
        Advance(t, t.unscaled ? unscaled : scaled);
    }
}

void Tweener::Advance(Tween& t, double dt) {
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed + kTweenTimeSlack < t.delay) return;
        // Time beyond the delay goes to the first loop: with a delay of 0.5 and steps of 0.3, the
        // second step passes on 0.1.
        dt = std::max(0.0, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
    }
    bool finished = false;
    float blend = 1.0f;
    if (t.duration <= 0.0f) {
        // No length: a finite tween ends at once, an endless one runs a loop per step.
        if (t.loops >= 0) {
            t.loopsDone = t.loops;
            finished = true;
        } else {
            ++t.loopsDone;
        }
        // loopsDone already counts the loop that just ran, so its index is one less.
        blend = LoopEndBlend(t, t.loopsDone - 1);
    } else {
        t.elapsed += dt;
        // One long step can cover several loops. With a duration of 0.5 and a step of 1.2, an
        // endless tween finishes two and stands at 0.2 in the third.
        while (t.elapsed + kTweenTimeSlack >= t.duration) {
            if (t.loops >= 0 && t.loopsDone + 1 >= t.loops) {
                t.loopsDone = t.loops;
                t.elapsed = t.duration;
                finished = true;
                break;
            }
            ++t.loopsDone;
            // The slack can end a loop slightly early, which would leave a tiny negative
            // remainder.
            t.elapsed = std::max(0.0, t.elapsed - t.duration);
        }
        if (finished) {
            blend = LoopEndBlend(t, t.loops - 1);
        } else {
            const float p = static_cast<float>(t.elapsed / t.duration);
            // A backward loop feeds the ease 1 - p, so it retraces the same curve: a quarter of
            // the way back evaluates at 0.75.
            const bool back = t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 1;
            blend = EaseValue(t.ease, back ? 1.0f - p : p, t.easeParams);
        }
    }
    Deliver(t, blend, finished);
}

// The order is value, onUpdate, then onComplete. Each of the first two may end the tween, so
// `alive` is checked again after them.
void Tweener::Deliver(Tween& t, float blend, bool last) {
    Emit(t, blend);
    if (!t.alive) return;
    Invoke(t.onUpdate);
    if (!t.alive || !last) return;
    // Marked before the callback runs, so inside onComplete the handle is already inactive and
    // killing it again does nothing.
    MarkEnded(t);
    std::function<void()> done = std::move(t.onComplete);
    t.onComplete = nullptr;
    if (done) done();
}

void Tweener::Emit(Tween& t, float blend) {
    if (t.dims == 1) {
        Invoke(t.onFloat, Blend(t.from[0], t.to[0], blend));
    } else if (t.dims == 3) {
        const Vec3 v{Blend(t.from[0], t.to[0], blend), Blend(t.from[1], t.to[1], blend),
                     Blend(t.from[2], t.to[2], blend)};
        Invoke(t.onVec3, v);
    }
}

// Callers must have checked `alive` first, or activeCount_ would drop twice for one tween. The
// slot stays in active_ until Recycle.
void Tweener::MarkEnded(Tween& t) {
    t.alive = false;
    --activeCount_;
    recyclePending_ = true;
}

void Tweener::End(Tween& t, bool complete) {
    if (!t.alive) return;
    if (!complete) {
        MarkEnded(t);
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    const int last = t.loops >= 0 ? t.loops - 1 : t.loopsDone;
    t.loopsDone = last + 1;
    t.elapsed = t.duration;
    t.delayElapsed = t.delay;
    Deliver(t, LoopEndBlend(t, last), true);
}

template <class Match>
int Tweener::KillWhere(bool complete, Match match) {
    Scope scope(*this);
    int ended = 0;
    // Tweens started by OnComplete callbacks on the way are left running.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = slots_[active_[i]];
        // A callback from an earlier match may already have ended this one; it is not counted
        // again.
        if (!t.alive || !match(t)) continue;
        End(t, complete);
        ++ended;
    }
    return ended;
}

int Tweener::KillAll(bool complete) {
    return KillWhere(complete, [](const Tween&) { return true; });
}

int Tweener::Kill(int64_t id, bool complete) {
    // 0 is the id of tweens that were given none, so matching it would end all of those.
    // KillTarget rejects null for the same reason.
    if (id == 0) return 0;
    return KillWhere(complete, [id](const Tween& t) { return t.id == id; });
}

int Tweener::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillWhere(complete, [target](const Tween& t) { return t.target == target; });
}

void Tweener::Recycle() {
    if (!recyclePending_) return;
    // The raised depth keeps a Scope closed by such a destructor from starting a second Recycle.
    // It sets the pending flag instead, and the loop goes round again.
    ++depth_;
    // Dropping a callback runs the destructors of what it captured, which may reach back here.
    while (recyclePending_) {
        recyclePending_ = false;
        // Stable, so the remaining tweens keep updating in the order they were started.
        auto ended = std::stable_partition(active_.begin(), active_.end(),
                                           [this](uint32_t s) { return slots_[s].alive; });
        std::vector<uint32_t> dead(ended, active_.end());
        active_.erase(ended, active_.end());
        for (uint32_t slot : dead) {
            // The slot is reset, given its new generation and put on the free list before `old` is
            // destroyed at the end of this pass, so captured destructors that start tweens find
            // the pool in order.
            Tween old = std::exchange(slots_[slot], Tween{});
            slots_[slot].generation = old.generation + 1;
            free_.push_back(slot);
        }
    }
    --depth_;
}

}  // namespace engine
