#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"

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

// The device clock keeps to real dates (1970 to the end of 9999): every date computed from it
// then fits its types. A far date from a test or the driver is brought in with a log line.
constexpr double kEarliest = 0.0;
constexpr double kLatest = 253402300799.0;

double Clamped(double unixSeconds) {
    if (unixSeconds >= kEarliest && unixSeconds <= kLatest) return unixSeconds;
    const double value = unixSeconds > kLatest ? kLatest : kEarliest;  // NaN goes to the start
    char text[80];
    std::snprintf(text, sizeof text, "Device clock %.6g is outside real dates, using %.0f",
                  unixSeconds, value);
    Log::Error(text);
    return value;
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

double DeviceClock::NowUnix() {
    ClockState& s = State();
    if (s.fixed) return s.fixedValue;
    if (s.source) {
        const double now = s.source();
        return now >= kEarliest && now <= kLatest ? now : Clamped(now);
    }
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
    s.fixedValue = Clamped(unixSeconds);
}

void DeviceClock::Advance(double seconds) {
    ClockState& s = State();
    if (!s.fixed) {
        s.fixedValue = NowUnix();
        s.fixed = true;
    }
    s.fixedValue = Clamped(s.fixedValue + seconds);
}

bool DeviceClock::IsFixed() { return State().fixed; }

void DeviceClock::UseSystemClock() {
    ClockState& s = State();
    s.fixed = false;
    s.source = nullptr;
}

}  // namespace engine
