// Routine: resumable routines written as C++20 coroutines, and the waits they may co_await.
// Run and stepped by RoutineHost; time waits read engine/time. Depends on engine/time.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

class RoutineHost;

// Names one started routine; a plain value that stays harmless after the routine ended.
// It must not outlive its host.
struct RoutineHandle {
    RoutineHost* host = nullptr;
    uint64_t id = 0;

    bool IsValid() const { return host != nullptr && id != 0; }
    bool IsRunning() const;
    bool Stop() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Resume at the next host step.
struct NextFrame {};
// Resume once this many seconds of game (scaled) time have passed.
struct WaitSeconds {
    float seconds = 0.0f;
};
// Resume once this many seconds of real (unscaled) time have passed.
struct WaitRealSeconds {
    float seconds = 0.0f;
};
// Resume once the condition holds; checked at once and then at every host step.
struct WaitUntil {
    std::function<bool()> condition;
};

// What a suspended routine waits for; the host checks it each step.
enum class RoutineWait : uint8_t { None, Frame, GameTime, RealTime, Condition, Routine };

// The return type of a routine body; owns the coroutine frame until it is started on a host.
class Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return frame_ != nullptr; }

private:
    friend class RoutineHost;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame Release();

    Frame frame_{};
};

// The coroutine state; also the host's record of the running routine.
struct Routine::promise_type {
    // Suspends unless the wait is already over.
    struct Suspend {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    RoutineHost* host = nullptr;
    uint64_t id = 0;
    std::string name;
    bool ended = false;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::function<bool()> condition;
    RoutineHandle awaited;
    // A routine started by `co_await Routine`; it is stopped together with this one.
    uint64_t nested = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitSeconds wait);
    Suspend await_transform(WaitRealSeconds wait);
    Suspend await_transform(WaitUntil wait);
    Suspend await_transform(RoutineHandle other);
    Suspend await_transform(Routine&& child);
};

}  // namespace engine
