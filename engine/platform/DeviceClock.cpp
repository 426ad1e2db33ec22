#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

struct ClockState {
    std::function<double()> source;
    bool fixed = false;
    double fixedValue = 0.0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

double DeviceClock::NowUnix() {
    ClockState& s = State();
    if (s.fixed) return s.fixedValue;
    if (s.source) return s.source();
    return SystemNow();
}

int64_t DeviceClock::NowUnixSeconds() { return static_cast<int64_t>(std::floor(NowUnix())); }

void DeviceClock::SetSource(std::function<double()> source) {
    ClockState& s = State();
    s.fixed = false;
    s.source = std::move(source);
}

void DeviceClock::SetFixed(double unixSeconds) {
    ClockState& s = State();
    s.fixed = true;
    s.fixedValue = unixSeconds;
}

void DeviceClock::Advance(double seconds) {
    ClockState& s = State();
    if (!s.fixed) {
        s.fixedValue = NowUnix();
        s.fixed = true;
    }
    s.fixedValue += seconds;
}

bool DeviceClock::IsFixed() { return State().fixed; }

void DeviceClock::UseSystemClock() {
    ClockState& s = State();
    s.fixed = false;
    s.source = nullptr;
}

}  // namespace engine
