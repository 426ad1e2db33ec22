/*
 * Ties the frame count to the device clock: a frame step or a clock move changes a counter, and
 * ApplyClock then sets the device clock from the sum.
 */
#include "app/driver/ScriptSession.h"

#include "engine/platform/DeviceClock.h"
#include "engine/time/Time.h"

namespace catline::driver {

ScriptSession::ScriptSession(GameHost& host, double clockStart)
    : host_(host), clockStart_(clockStart) {
    ApplyClock();
}

// Starting at 1000, a move of 30 and 120 frames give 1032.
double ScriptSession::clock() const {
    // Counted from the start each time, so thousands of frames add no rounding drift.
    return clockStart_ + clockMoved_ + static_cast<double>(frames_) / 60.0;
}

void ScriptSession::ApplyClock() const { engine::DeviceClock::SetFixed(clock()); }

void ScriptSession::StepFrames(int64_t count) {
    // Checked before each frame, so fewer than `count` may run; frames() tells how many did.
    for (int64_t i = 0; i < count && !host_.HasQuit() && !stopped(); ++i) {
        host_.Step(engine::Time::kFixedStep);
        ++frames_;
        ApplyClock();
    }
}

void ScriptSession::MoveClock(double seconds) {
    clockMoved_ += seconds;
    ApplyClock();
}

const Json* ScriptSession::LastDump(const std::string& kind) const {
    const auto it = dumps_.find(kind);
    return it == dumps_.end() ? nullptr : &it->second;
}

// Replaces the earlier dump of that kind, so checks see only the newest.
void ScriptSession::KeepDump(const std::string& kind, Json dump) { dumps_[kind] = std::move(dump); }

}  // namespace catline::driver
