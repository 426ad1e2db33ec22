#include "engine/routine/Routine.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/routine/RoutineHost.h"
#include "engine/time/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const { return host != nullptr && host->IsRunning(*this); }

bool RoutineHandle::Stop() const { return host != nullptr && host->Stop(*this); }

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

// A routine that was never started has not run any of its body.
Routine::~Routine() {
    if (frame_) frame_.destroy();
}

Routine::Frame Routine::Release() { return std::exchange(frame_, {}); }

using Promise = Routine::promise_type;

Promise::Suspend Promise::await_transform(NextFrame) {
    wait = RoutineWait::Frame;
    return {false};
}

// Time waits always suspend, even for zero seconds: they resume at the next step at the earliest.
Promise::Suspend Promise::await_transform(WaitSeconds w) {
    wait = RoutineWait::GameTime;
    until = Time::time() + static_cast<double>(w.seconds);
    return {false};
}

Promise::Suspend Promise::await_transform(WaitRealSeconds w) {
    wait = RoutineWait::RealTime;
    until = Time::unscaledTime() + static_cast<double>(w.seconds);
    return {false};
}

Promise::Suspend Promise::await_transform(WaitUntil w) {
    if (!w.condition || w.condition()) return {true};
    wait = RoutineWait::Condition;
    condition = std::move(w.condition);
    return {false};
}

Promise::Suspend Promise::await_transform(RoutineHandle other) {
    if (other.host == host && other.id == id) {
        Log::Error("Routine \"" + name + "\" waits for itself; it does not wait");
        return {true};
    }
    if (!other.IsRunning()) return {true};
    wait = RoutineWait::Routine;
    awaited = other;
    return {false};
}

Promise::Suspend Promise::await_transform(Routine&& child) {
    RoutineHandle started = host->Launch(std::move(child), {});
    if (!started.IsRunning()) return {true};
    // The child's first part may have stopped us; then it goes too.
    if (ended) {
        host->Stop(started);
        return {false};
    }
    nested = started.id;
    wait = RoutineWait::Routine;
    awaited = started;
    return {false};
}

}  // namespace engine
