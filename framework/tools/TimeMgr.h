#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/tools/DateTime.h"

namespace catline {

// The game's clock: Unix time stamps, played minutes, the calendar day check and the
// once-a-second RefreshSecondTime message.
class TimeMgr : public Singleton<TimeMgr> {
public:
    static constexpr std::string_view COUNT_MINUTE_KEY = "CountMinute";
    static constexpr std::string_view LAST_DATE_TIME_KEY = "LAST_DATE_TIME";

    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    // Called by the start-up component every frame, in every state; does nothing before Init
    // (the day check needs the stored day).
    void Update();
    bool HasInit() const { return hasInit_; }

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    DateTime LastDateTime() const { return m_lastDateTime; }
    // Stores the day as the en-US general date-time text.
    void SetLastDateTime(DateTime value);
    int DayInterval() const { return dayInterval_; }

    // Now since 1970-01-01 00:00 UTC, in seconds (bflag) or milliseconds, halves to even.
    int64_t GetTimeStamp(bool bflag = false) const;
    // The same for a given date, taken as it is (no zone conversion).
    static int64_t GetTimeStamp(DateTime date, bool bflag = false);
    static DateTime TimeSpanToDateTime(int64_t span);
    // Now, local, in the en-US general format.
    std::string GetTimeDesc() const;
    // Time left until the next calendar day as "hh:mm:ss"; runs the day check.
    std::string GetNexDayIntervalDes();

    // Income per second of all lines; the world manager installs it. Played minutes count only
    // while it is not 0 (none installed: no income).
    void SetIncomeSource(std::function<double()> source) { incomeSource_ = std::move(source); }

private:
    bool hasInit_ = false;
    int m_countMinute = 0;
    DateTime m_lastDateTime{};
    int dayInterval_ = 0;
    float secondTime = 1.0f;
    float countTime = 0.0f;
    std::function<double()> incomeSource_;
};

}  // namespace catline
