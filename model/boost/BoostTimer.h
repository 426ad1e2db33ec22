#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"

namespace catline {

// A stored Unix-second stamp: 0 when absent; text that is no number, or a value no clock can
// give (negative, or beyond 2^53), logs an error and reads as 0, so a damaged save counts as
// "not started" and no later arithmetic overflows.
int64_t ReadStamp(std::string_view key);

// The wall-clock timer of one boost kind: when it ends and when the game last saved it.
class BoostTimer {
public:
    // Followed by the BoostType name.
    static constexpr std::string_view BOOST_TOTAL_TIME_KEY = "BoostTotalTime_";
    static constexpr std::string_view BOOST_LAST_TIME_KEY = "BoostLastTime_";

    // Reads both stamps (a damaged stamp logs an error and reads as 0) and runs CountTime.
    explicit BoostTimer(BoostType type);

    BoostType type;

    // Unix second at which the boost ends.
    int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(int64_t value);
    // Unix second of the last save or of the start of a new run.
    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);

    std::string iconStr;
    // Seconds left at the last check; negative once expired.
    int64_t OffestTime = 0;
    // Multiple of the kind's first row; 1 when there is none.
    float multiple = 1.0f;
    float curTime = 0.0f;
    float refreshTime = 1.0f;
    bool inUse = false;

    // While running: once a second of frame time, CountTime.
    void Update(float deltaTime);
    // Running or not against now; sends BoostTime(type, seconds left, multiple).
    void CountTime();
    // Extends a running boost, or starts an expired one from now.
    void AddTime(int64_t addTime);
    // Records the save moment (LastTime = now).
    void QuitGame();
    // Boost time still owed at the last save; 0 when none.
    int64_t GetChange() const;

private:
    std::string KeyOf(std::string_view prefix) const;

    int64_t m_totalTime = 0;
    int64_t m_lastTime = 0;
};

}  // namespace catline
