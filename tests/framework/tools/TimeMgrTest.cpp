/*
 * Checks the game clock: time stamps, date text, the change of day, the once-a-second message and
 * the count of played minutes. A test first sets the stored values in LocalSave, then calls Init,
 * which reads them, and after that moves time on. The wall clock moves through DeviceClock and
 * frame time through Time::BeginFrame followed by Update, so the two can be driven apart.
 * MsgRecorder counts the messages sent on the way.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefEnums.h"
#include "framework/tools/TimeMgr.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// The device clock stands at 2024-03-10 12:00:00 in a UTC time zone.
class TimeMgrTest : public testing::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        const char* tz = std::getenv("TZ");
        // The text is copied at once, because the setenv below may make the pointer from getenv
        // invalid.
        if (tz) savedTz_ = tz;
        // Remembers whether TZ was set at all, so that TearDown can remove it again rather than
        // leave an empty value.
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed TZ; TearDown does the same after it restores the
        // old one.
        tzset();
    }
    void TearDown() override {
        if (hadTz_) {
            setenv("TZ", savedTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        FreshGame::TearDown();
    }
    TimeMgr& time = TimeMgr::Instance();
    std::string savedTz_;
    bool hadTz_ = false;
};

TEST_F(TimeMgrTest, TimeStampsRoundHalvesToEven) {
    // Halves such as 1000.5 are exact in a double, so these are true ties: 1000.5 goes down to
    // 1000 and 1001.5 up to 1002.
    engine::DeviceClock::SetFixed(1000.5);
    EXPECT_EQ(time.GetTimeStamp(true), 1000);
    engine::DeviceClock::SetFixed(1001.5);
    EXPECT_EQ(time.GetTimeStamp(true), 1002);
    engine::DeviceClock::SetFixed(1710072000.25);
    EXPECT_EQ(time.GetTimeStamp(true), 1710072000);
    // With false the stamp is in milliseconds, so the quarter second shows as 250.
    EXPECT_EQ(time.GetTimeStamp(false), 1710072000250);

    EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime::FromCivil(1970, 1, 2), true), 86400);
    // A DateTime holds milliseconds: 1500 is 1.5 s and 2500 is 2.5 s, and both round to the even
    // 2.
    EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime{1500}, true), 2);
    EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime{2500}, true), 2);
    EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime{2500}), 2500);
    EXPECT_EQ(TimeMgr::TimeSpanToDateTime(86400), DateTime::FromCivil(1970, 1, 2));
}

TEST_F(TimeMgrTest, GeneralDateTextRoundTrips) {
    struct Case {
        DateTime date;
        std::string text;
    };
    const std::vector<Case> cases = {
        {DateTime::FromCivil(2024, 3, 10), "3/10/2024 12:00:00 AM"},
        {DateTime::FromCivil(2024, 3, 10, 13, 5, 9), "3/10/2024 1:05:09 PM"},
        {DateTime::FromCivil(1999, 12, 31, 12, 0, 0), "12/31/1999 12:00:00 PM"},
        {DateTime::FromCivil(2024, 2, 29, 23, 59, 59), "2/29/2024 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToGeneralString(), c.text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseGeneral(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.date) << c.text;
    }
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParseGeneral("3/10/2024", parsed));
    EXPECT_EQ(parsed, DateTime::FromCivil(2024, 3, 10));
    // Outer spaces and missing seconds are accepted, and without AM or PM the hour is read on the
    // 24-hour clock.
    EXPECT_TRUE(DateTime::TryParseGeneral(" 3/10/2024 18:30 ", parsed));
    EXPECT_EQ(parsed, DateTime::FromCivil(2024, 3, 10, 18, 30, 0));
    // With AM or PM the hour must be 1 to 12, so both 13 PM and 0 AM fail. Days are checked
    // against the month and year, which rules out 2/30/2023.
    for (const char* bad :
         {"", "garbage", "13/1/2024", "2/30/2023", "3/10/2024 13:00:00 PM", "3/10/2024 0:00:00 AM",
          "3/10/2024 12:60:00", "3/10/2024 1:00:00 XM", "3/10/0 1:00:00 AM"}) {
        EXPECT_FALSE(DateTime::TryParseGeneral(bad, parsed)) << bad;
    }
}

TEST_F(TimeMgrTest, FirstStartDefaultsToYesterdayAndLeavesTheDayAlone) {
    MsgRecorder daily(SendType::RefreshDaily);
    time.Init();
    EXPECT_EQ(time.LastDateTime(), DateTime::FromCivil(2024, 3, 9));
    EXPECT_EQ(time.DayInterval(), 1);
    EXPECT_EQ(time.CountMinute(), 0);
    // Counted from the default day, March 9, the next midnight has already passed, so the text
    // stops at zero. Here that neither sends RefreshDaily nor saves a day.
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:00");
    EXPECT_EQ(daily.count(), 0u);
    EXPECT_FALSE(LocalSave::HasKey("LAST_DATE_TIME"));
}

TEST_F(TimeMgrTest, DayCheckSendsRefreshDailyOnceAtMidnight) {
    LocalSave::SetString("LAST_DATE_TIME", "3/10/2024 12:00:00 AM");
    LocalSave::SetInt("CountMinute", 42);
    MsgRecorder daily(SendType::RefreshDaily);
    time.Init();
    EXPECT_EQ(time.DayInterval(), 0);
    EXPECT_EQ(time.CountMinute(), 42);
    EXPECT_EQ(time.GetNexDayIntervalDes(), "12:00:00");
    // Stops one second before midnight, to show that the message does not go out early.
    engine::DeviceClock::Advance(12 * 3600 - 1);
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:01");
    EXPECT_EQ(daily.count(), 0u);

    engine::DeviceClock::Advance(2);
    // This call does more than build a text: the clock is one second past midnight, so it sends
    // RefreshDaily and saves the new day. The next call already counts towards the following
    // midnight, 24 h less 1 s, and sends nothing more.
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:00");
    EXPECT_EQ(daily.count(), 1u);
    EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "3/11/2024 12:00:00 AM");
    EXPECT_EQ(time.GetNexDayIntervalDes(), "23:59:59");
    EXPECT_EQ(daily.count(), 1u);
}

TEST_F(TimeMgrTest, LoadingFramesBeforeInitLeaveTheStoredDayForInitToSee) {
    LocalSave::SetString("LAST_DATE_TIME", "3/9/2024 12:00:00 AM");
    MsgRecorder daily(SendType::RefreshDaily);
    MsgRecorder seconds(SendType::RefreshSecondTime);
    // Ninety steps are more than a second of frame time, enough for the second message to show up
    // if Update were active before Init.
    for (int i = 0; i < 90; ++i) {  // the tables load while the start-up component ticks
        engine::Time::BeginFrame(engine::Time::kFixedStep);
        time.Update();
    }
    EXPECT_EQ(daily.count(), 0u);
    EXPECT_EQ(seconds.count(), 0u);
    EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "3/9/2024 12:00:00 AM");
    time.Init();
    // Had the early updates moved the stored day on, Init would find today and the interval would
    // be 0.
    EXPECT_EQ(time.DayInterval(), 1);  // the new day is seen
    engine::Time::BeginFrame(engine::Time::kFixedStep);
    time.Update();
    EXPECT_EQ(seconds.count(), 1u);
}

TEST_F(TimeMgrTest, DamagedStoredDayIsReportedAndStartsFromYesterday) {
    LocalSave::SetString("LAST_DATE_TIME", "not a date");
    LogCapture capture;
    time.Init();
    // The damaged text itself must appear in the error, and the day then falls back as on a first
    // start.
    EXPECT_TRUE(capture.Has(LogLevel::Error, "not a date"));
    EXPECT_EQ(time.LastDateTime(), DateTime::FromCivil(2024, 3, 9));
}

TEST_F(TimeMgrTest, RefreshSecondTimeGoesOutOnTheFirstFrameAndOncePerSecond) {
    LocalSave::SetString("LAST_DATE_TIME", "3/10/2024 12:00:00 AM");
    time.Init();
    MsgRecorder seconds(SendType::RefreshSecondTime);
    engine::Time::BeginFrame(engine::Time::kFixedStep);
    time.Update();
    ASSERT_EQ(seconds.count(), 1u);
    EXPECT_EQ(seconds.last()[0].AsText(), "12:00:00");
    // These 59 steps stay within the second that began with the first message. The 5 that follow
    // pass its end, with a little room for rounding in the summed frame time.
    for (int i = 0; i < 59; ++i) {
        engine::Time::BeginFrame(engine::Time::kFixedStep);
        time.Update();
    }
    EXPECT_EQ(seconds.count(), 1u);
    for (int i = 0; i < 5; ++i) {
        engine::Time::BeginFrame(engine::Time::kFixedStep);
        time.Update();
    }
    EXPECT_EQ(seconds.count(), 2u);
}

TEST_F(TimeMgrTest, PlayedMinutesCountOnlyWhileIncomeFlows) {
    time.Init();
    MsgRecorder missions(SendType::MissionValueAdd);
    const auto run = [&](float seconds) {
        // Steps of 0.25 add up exactly in a float, so the number of frames is exact: 59.75 s is
        // 239 steps and one more makes the full minute.
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            engine::Time::BeginFrame(0.25f);
            time.Update();
        }
    };
    run(120.0f);
    EXPECT_EQ(time.CountMinute(), 0);

    double income = 0.0;
    // The source reads income by reference, so the later change to 2.5 takes effect without
    // setting it again.
    time.SetIncomeSource([&] { return income; });
    run(120.0f);
    EXPECT_EQ(time.CountMinute(), 0);

    income = 2.5;
    // The 240 s without income are not carried over: a full minute of income is still needed, and
    // it is one step short here.
    run(59.75f);
    EXPECT_EQ(time.CountMinute(), 0);
    run(0.25f);
    EXPECT_EQ(time.CountMinute(), 1);
    EXPECT_EQ(LocalSave::GetInt("CountMinute"), 1);
    ASSERT_EQ(missions.count(), 1u);
    // The message carries the mission type, the amount to add, here one minute, and a third value
    // of 0.
    EXPECT_EQ(missions.last()[0].AsEnum<MissionType>(), MissionType::PlayTime);
    EXPECT_EQ(missions.last()[1].AsDouble(), 1.0);
    EXPECT_EQ(missions.last()[2].AsInt(), 0);
}

}  // namespace
}  // namespace catline
