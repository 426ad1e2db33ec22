// DeviceClock: the device's wall clock in UTC, replaceable so tests and the automation driver
// can fix and move it; it keeps to real dates (1970 to 9999). Depends on engine/log.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class DeviceClock {
public:
    // Unix time in whole seconds and with a fraction (UTC).
    static int64_t NowUnixSeconds();
    static double NowUnix();
    // Replaces the clock; an empty function restores the system clock.
    static void SetSource(std::function<double()> source);
    // A fixed clock at `unixSeconds`, moved by Advance.
    static void SetFixed(double unixSeconds);
    static void Advance(double seconds);
    static bool IsFixed();
    static void UseSystemClock();
};

}  // namespace engine
