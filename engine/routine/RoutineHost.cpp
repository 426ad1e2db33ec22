/*
 * Runs coroutine frames. Launch records a frame and runs it to its first wait, Step resumes those
 * whose wait is over, and finishing, failing and stopping all meet in End. End only marks the
 * frame and drops its id from running_, so handles go dead at once; Reap destroys the frame later,
 * when depth_ shows that no routine code is on the stack.
 */
#include "engine/routine/RoutineHost.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are sums of floats; absorb their rounding so a 0.5 s wait ends on frame 30.
constexpr double kTimeSlack = 1e-6;

std::string Describe(const Routine::promise_type& p) {
    return p.name.empty() ? "#" + std::to_string(p.id) : "\"" + p.name + "\"";
}

}  // namespace

RoutineHost::~RoutineHost() {
    // Set first, so that destructors run by StopAll cannot launch new routines on this host.
    closing_ = true;
    StopAll();
}

RoutineHandle RoutineHost::Start(Routine routine, std::string name) {
    return Launch(std::move(routine), std::move(name));
}

RoutineHandle RoutineHost::Launch(Routine routine, std::string name) {
    if (!routine.IsValid()) {
        Log::Warning("RoutineHost: start of an empty routine \"" + name + "\" ignored");
        return {};
    }
    if (closing_) return {};  // the routine is destroyed unrun
    Frame frame = routine.Release();
    Routine::promise_type& p = frame.promise();
    // The record is filled in before the first resume, because the body may await at once and its
    // waits read host and id.
    p.host = this;
    p.id = nextId_++;
    p.name = std::move(name);
    frames_.push_back(frame);
    running_.emplace(p.id, frame);
    // Copied out now, since Reap below may destroy the frame, and p with it, if the routine has
    // already ended.
    RoutineHandle handle{this, p.id};
    ++depth_;
    Resume(frame);
    --depth_;
    Reap();
    return handle;
}

void RoutineHost::Step() {
    ++depth_;
    // Routines started during the step are appended and first checked at the next step.
    const size_t count = frames_.size();
    // Goes by index because a resumed body may start routines and make frames_ reallocate. Nothing
    // is removed while depth_ is above zero, so the first `count` entries stay in place.
    for (size_t i = 0; i < count; ++i) {
        Frame frame = frames_[i];
        Routine::promise_type& p = frame.promise();
        // ended is tested twice: an earlier routine in this step may have stopped this one, and so
        // may its own condition while being checked.
        if (p.ended || !WaitIsOver(p) || p.ended) continue;
        Resume(frame);
    }
    --depth_;
    Reap();
}

bool RoutineHost::WaitIsOver(Routine::promise_type& p) {
    switch (p.wait) {
        case RoutineWait::None:
        case RoutineWait::Frame:
            return true;
        case RoutineWait::GameTime:
            return Time::time() + kTimeSlack >= p.until;
        case RoutineWait::RealTime:
            return Time::unscaledTime() + kTimeSlack >= p.until;
        case RoutineWait::Routine:
            // Being stopped counts as over, just like finishing. A waiter that started before the
            // awaited routine notices only at the next step, as Step goes in start order.
            return !p.awaited.IsRunning();
        case RoutineWait::Condition:
            try {
                return p.condition();
            } catch (...) {
                EndWithError(p, std::current_exception());
                return false;
            }
    }
    return true;
}

void RoutineHost::Resume(Frame frame) {
    Routine::promise_type& p = frame.promise();
    // Cleared before resuming, because the body sets its next wait while it runs.
    p.wait = RoutineWait::None;
    p.condition = nullptr;
    p.nested = 0;
    frame.resume();
    // Tested before done(), which is also true after an exception has left the body.
    if (p.error) {
        EndWithError(p, std::exchange(p.error, nullptr));
    } else if (frame.done()) {
        End(p);
    }
}

void RoutineHost::EndWithError(Routine::promise_type& p, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine " + Describe(p) + " ended by an exception: " + what);
    End(p);
}

// Repeated calls do nothing. Nested routines go too: if A awaits B and B awaits C, ending A ends
// all three.
void RoutineHost::End(Routine::promise_type& p) {
    if (p.ended) return;
    p.ended = true;
    running_.erase(p.id);
    reapPending_ = true;
    if (p.nested != 0) {
        auto it = running_.find(std::exchange(p.nested, 0));
        if (it != running_.end()) End(it->second.promise());
    }
}

bool RoutineHost::Stop(RoutineHandle handle) {
    if (handle.host != this) return false;
    auto it = running_.find(handle.id);
    if (it == running_.end()) return false;
    End(it->second.promise());
    Reap();
    return true;
}

int RoutineHost::Stop(std::string_view name) {
    int stopped = 0;
    for (Frame frame : frames_) {
        Routine::promise_type& p = frame.promise();
        if (p.ended || p.name != name) continue;
        End(p);
        ++stopped;
    }
    Reap();
    return stopped;
}

void RoutineHost::StopAll() {
    for (Frame frame : frames_) End(frame.promise());
    Reap();
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
    return handle.host == this && running_.contains(handle.id);
}

void RoutineHost::Reap() {
    if (depth_ > 0) return;
    ++depth_;
    // Destroying a frame runs destructors of its locals, which may stop or start routines.
    while (reapPending_) {
        // Cleared before the pass, so a stop made by a destructor sets it again and brings another
        // pass.
        reapPending_ = false;
        std::vector<Frame> dead;
        // The stable partition keeps start order. Dead frames leave frames_ before they are
        // destroyed, as their destructors may add to it.
        auto live = std::stable_partition(frames_.begin(), frames_.end(),
                                          [](Frame f) { return !f.promise().ended; });
        dead.assign(live, frames_.end());
        frames_.erase(live, frames_.end());
        for (Frame frame : dead) frame.destroy();
    }
    --depth_;
}

}  // namespace engine
