// Repeated log lines: the first is written at once, the rest of each second are counted into
// one line "text (xN)"; lines that stop coming leave no count behind, and each text is
// counted apart.
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

double g_now = 0.0;
double FakeClock() { return g_now; }

class LogRepeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::FlushRepeats(true);
        g_now = 100.0;
        Log::SetClock(FakeClock);
        Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Log::FlushRepeats(true);
        Log::SetClock(nullptr);
        Log::SetStderrEnabled(true);
    }
};

TEST_F(LogRepeatTest, APerCatLineIsWrittenOnceASecondWithItsCount) {
    LogCapture capture;
    for (int i = 0; i < 98; ++i) {
        Log::Repeating(LogLevel::Info, "no free seat found");
        g_now += 0.005;
        Log::FlushRepeats();  // once a frame
    }
    g_now += 1.0;
    Log::FlushRepeats();
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "no free seat found");
    EXPECT_EQ(capture.Lines()[1].text, "no free seat found (x97)");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Info);
    // Quiet for a second: nothing more, and the next one is written at once again.
    g_now += 1.5;
    Log::FlushRepeats();
    EXPECT_EQ(capture.Lines().size(), 2u);
    Log::Repeating(LogLevel::Info, "no free seat found");
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[2].text, "no free seat found");
}

TEST_F(LogRepeatTest, EachTextIsCountedApartAndTheRestIsWrittenAtTheEnd) {
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        Log::Repeating(LogLevel::Warning, "a");
        Log::Repeating(LogLevel::Warning, "b");
    }
    Log::FlushRepeats(true);
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(capture.HasExact(LogLevel::Warning, "a (x2)"));
    EXPECT_TRUE(capture.HasExact(LogLevel::Warning, "b (x2)"));
}

}  // namespace
}  // namespace engine
