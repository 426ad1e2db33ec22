/*
 * Tracks when one kind of boost ends by comparing a stored end stamp with the clock, so boost time
 * also runs down while the game is closed. Frame time is gathered only while a boost runs and
 * triggers the comparison about once a second. When a run starts or ends, the running flag is set
 * before the boost manager sums its multipliers again. The gap between the end stamp and the last
 * saved stamp is the boost time offline earnings count as owed.
 */
#include "model/boost/BoostTimer.h"

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/table/EnumText.h"
#include "framework/table/RefBoost.h"
#include "framework/tools/TimeMgr.h"
#include "model/boost/BoostMgr.h"

namespace catline {
namespace {

int64_t BoostNow() { return TimeMgr::Instance().GetTimeStamp(true); }

constexpr int64_t kLargestStamp = int64_t{1} << 53;

}  // namespace

int64_t ReadStamp(std::string_view key) {
    const int64_t stamp = LocalSave::GetLong(key, 0);
    if (stamp >= 0 && stamp <= kLargestStamp) return stamp;
    engine::Log::Error(std::string(key) + ": stamp " + std::to_string(stamp) +
                       " is out of range, read as 0");
    return 0;
}

BoostTimer::BoostTimer(BoostType kind) : type(kind) {
    m_totalTime = ReadStamp(KeyOf(BOOST_TOTAL_TIME_KEY));
    m_lastTime = ReadStamp(KeyOf(BOOST_LAST_TIME_KEY));
    for (const auto& [index, row] : RefBoost::cacheMap) {
        if (row.BoostType != type) continue;
        multiple = row.Multiple;
        iconStr = row.IconStr;
        break;
    }
    // inUse is still false here, so this call cannot reach BoostMgr::SetTotalMul; the manager sums
    // once its timers exist.
    CountTime();
}

std::string BoostTimer::KeyOf(std::string_view prefix) const {
    return std::string(prefix) + EnumName(type);
}

void BoostTimer::SetTotalTime(int64_t value) {
    m_totalTime = value;
    LocalSave::SetLong(KeyOf(BOOST_TOTAL_TIME_KEY), value);
}

void BoostTimer::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(KeyOf(BOOST_LAST_TIME_KEY), value);
}

void BoostTimer::Update(float deltaTime) {
    if (!inUse) return;
    curTime += deltaTime;
    if (curTime >= refreshTime) {
        curTime = 0.0f;
        CountTime();
    }
}

void BoostTimer::CountTime() {
    const int64_t now = BoostNow();
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        inUse = false;
        BoostMgr::Instance().SetTotalMul();
    }
    OffestTime = m_totalTime - now;
    Send::SendMsg(SendType::BoostTime, {type, OffestTime, multiple});
}

void BoostTimer::AddTime(int64_t addTime) {
    const int64_t now = BoostNow();
    // An expired end lies in the past, so both stamps move to now before the extension. Adding 60
    // at second 1000 ends the boost at 1060; adding 60 more at 1030 ends it at 1120.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + addTime);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::QuitGame() { SetLastTime(BoostNow()); }

int64_t BoostTimer::GetChange() const {
    if (m_lastTime <= 0) return 0;
    const int64_t change = m_totalTime - m_lastTime;
    return change > 0 ? change : 0;
}

}  // namespace catline
