/*
 * Keeps the played-minute count and the last seen day in LocalSave, and sends a countdown text
 * about once a second from Update. Init has to come first, because it loads the stored values that
 * Update works on. GetNexDayIntervalDes is both the text source and the day check, so building the
 * timed message may also announce a new day and move the stored day on.
 */
#include "framework/tools/TimeMgr.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefEnums.h"
#include "framework/tools/Format.h"

namespace catline {

namespace {

// Caps the 64-bit count at a million days either way, so the narrowing to int cannot overflow.
int ClampDays(int64_t days) {
    if (days > 1000000) return 1000000;
    if (days < -1000000) return -1000000;
    return static_cast<int>(days);
}

}  // namespace

void TimeMgr::Init() {
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
    const DateTime today = DateTime::Now().Date();
    const DateTime yesterday = today.AddDays(-1);
    const std::string text = LocalSave::GetString(LAST_DATE_TIME_KEY, yesterday.ToGeneralString());
    if (!DateTime::TryParseGeneral(text, m_lastDateTime)) {
        // Only LastDateTime writes this key; a damaged text starts over from yesterday.
        engine::Log::Error("String '" + text + "' was not recognized as a valid DateTime.");
        m_lastDateTime = yesterday;
    }
    dayInterval_ = ClampDays(WholeDaysBetween(today, m_lastDateTime));
    // A full second to start with makes the first Update after Init send its message at once.
    secondTime = 1.0f;
    countTime = 0.0f;
    hasInit_ = true;
    InitMsg();
}

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeMgr::SetLastDateTime(DateTime value) {
    m_lastDateTime = value;
    LocalSave::SetString(LAST_DATE_TIME_KEY, value.ToGeneralString());
}

void TimeMgr::Update() {
    // Loading frames run before Init: a day check then would compare against no stored day,
    // announce a new day on every start and overwrite the stored one.
    if (!hasInit_) return;
    const float delta = engine::Time::deltaTime();
    secondTime += delta;
    if (secondTime >= 1.0f) {
        secondTime = 0.0f;
        Send::SendMsg(SendType::RefreshSecondTime, {MsgValue(GetNexDayIntervalDes())});
    }
    // Without income the minute clock pauses but keeps its part: 40 s, a pause and 20 s more make
    // one minute.
    if (incomeSource_ && incomeSource_() != 0.0) {
        countTime += delta;
        if (countTime >= 60.0f) {
            countTime = 0.0f;
            SetCountMinute(m_countMinute + 1);
            Send::SendMsg(SendType::MissionValueAdd,
                          {MsgValue(MissionType::PlayTime), MsgValue(1.0), MsgValue(int32_t{0})});
        }
    }
}

int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    const double now = engine::DeviceClock::NowUnix();
    // Scaling comes before rounding to keep the fraction: 12.5 s gives 12500 in milliseconds, but
    // 12 in seconds.
    return static_cast<int64_t>(RoundHalfEven(bflag ? now : now * 1000.0));
}

int64_t TimeMgr::GetTimeStamp(DateTime date, bool bflag) {
    if (!bflag) return date.ms;
    return static_cast<int64_t>(RoundHalfEven(static_cast<double>(date.ms) / 1000.0));
}

DateTime TimeMgr::TimeSpanToDateTime(int64_t span) {
    return DateTime{}.AddMilliseconds(span * 1000);
}

std::string TimeMgr::GetTimeDesc() const { return DateTime::Now().ToGeneralString(); }

std::string TimeMgr::GetNexDayIntervalDes() {
    if (dayInterval_ >= 1) return "00:00:00";
    const DateTime now = DateTime::Now();
    const DateTime today = now.Date();
    dayInterval_ = ClampDays(WholeDaysBetween(today, m_lastDateTime));
    if (dayInterval_ >= 1) {
        // dayInterval_ is still at least 1 here, so a handler that calls back in during the send
        // meets the early return above and cannot announce the day twice.
        Send::SendMsg(SendType::RefreshDaily);
        SetLastDateTime(today);
        dayInterval_ = 0;
        return "00:00:00";
    }
    // With today's midnight stored, 22:30:00 gives "01:30:00".
    return FormatTimeSpanHms(m_lastDateTime.AddDays(1).ms - now.ms);
}

}  // namespace catline
