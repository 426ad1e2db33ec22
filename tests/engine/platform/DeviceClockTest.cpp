/*
 * Checks that the clock turns a fixed or advanced time outside its range into the nearest end, and
 * not-a-number into 0, with an error logged for each changed SetFixed value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"

namespace engine {
namespace {

TEST(DeviceClockTest, FarDatesAreBroughtIntoRealOnesWithALogLine) {
    const struct {
        double set;
        double want;
    } cases[] = {
        {1767225600.0, 1767225600.0},
        {1e300, 253402300799.0},
        {-1e18, 0.0},
        {std::numeric_limits<double>::infinity(), 253402300799.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        LogCapture log;
        DeviceClock::SetFixed(c.set);
        EXPECT_EQ(DeviceClock::NowUnix(), c.want) << c.set;
        // NaN differs from everything, so its row expects the error too; the first row is kept as
        // given and must log nothing.
        EXPECT_EQ(log.Has(LogLevel::Error, "outside real dates"), c.want != c.set) << c.set;
    }
    // Starts 799 seconds below the upper end, so the huge step has to stop there.
    DeviceClock::SetFixed(253402300000.0);
    DeviceClock::Advance(1e20);  // the driver's clock command
    EXPECT_EQ(DeviceClock::NowUnix(), 253402300799.0);
    EXPECT_EQ(DeviceClock::NowUnixSeconds(), 253402300799);
    DeviceClock::UseSystemClock();
}

}  // namespace
}  // namespace engine
