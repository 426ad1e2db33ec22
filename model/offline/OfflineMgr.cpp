#include "model/offline/OfflineMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/TimeMgr.h"
#include "framework/window/WindowMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/boost/BoostTimer.h"
#include "model/ceo/CEOMgr.h"
#include "model/offline/OfflineReward.h"

namespace catline {
namespace {

int64_t OfflineNow() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

void OfflineMgr::Init() {
    // A damaged stamp reads as 0: no absence is counted.
    m_offlineDate = ReadStamp(OFFLINE_DATE_KEY);
    // OnPause does nothing until this is set; a pause event acting earlier would overwrite the
    // stored stamp before it was read.
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(int64_t value) {
    m_offlineDate = value;
    LocalSave::SetLong(OFFLINE_DATE_KEY, value);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    if (pause) {
        SetOfflineDate(OfflineNow());
        return;
    }
    const int64_t off = CountOffTime();
    engine::Log::Info("OffTime :" + std::to_string(off));
    SetOfflineDate(OfflineNow());
    Send::SendMsg(SendType::OfflineTimeGain, {off});
    // The window offers what is waiting: this absence's reward, and one a quit left unpaid
    // with the window open. Nothing waiting (no income): no window.
    if (off >= showWindowTime) OfflineReward::Add(off);
    if (OfflineReward::Pending() > 0.0) WindowMgr::Instance().OpenWindow(OFFLINE_WINDOW);
}

void OfflineMgr::Stepped() { lastStep_ = OfflineNow(); }

int64_t OfflineMgr::CountOffTime() const {
    if (m_offlineDate == 0) return 0;
    // Frames stepped after the departure stamp (an unfocused window keeps running) were
    // earned live.
    const int64_t since = std::max(m_offlineDate, lastStep_);
    const float awayMinutes = CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
    const float capSeconds = awayMinutes * 60.0f + static_cast<float>(maxOffTime);
    // A table with absurd CEO minutes must not overflow the conversion.
    const int64_t cap = capSeconds < 9.0e18f ? static_cast<int64_t>(capSeconds) : INT64_MAX;
    const int64_t away = std::min(OfflineNow() - since, cap);
    // A clock set back would give a negative absence: it counts as none.
    return std::max<int64_t>(away, 0);
}

double OfflineMgr::CountBoostReward(double income, int64_t time) const {
    return CountBoostReward(income, time, BoostMgr::Instance().GetUseTimeDic());
}

double OfflineMgr::CountBoostReward(double income, int64_t time,
                                    const BoostUseTimeList& owed) const {
    if (owed.empty()) return static_cast<double>(time) * income;
    double reward = 0.0;
    size_t first = 0;
    // Each pass pays one stretch at the sum of the multiples still running, and an entry's time is
    // measured from the end of the stretch before it. Income 10, time 200 and entries of multiple
    // 2 for 60 and multiple 3 for 40 give 60 x 5 x 10 + 40 x 3 x 10 + 100 x 10 = 5200.
    while (true) {
        const BoostUseTime& entry = owed[first];
        float sum = 0.0f;
        for (size_t i = first; i < owed.size(); ++i) sum += owed[i].multiple;
        const auto rest =
            static_cast<int64_t>(std::max(0.0f, static_cast<float>(time - entry.time)));
        if (rest < 1) {
            reward += static_cast<double>(sum) * income * static_cast<double>(time);
            return reward;
        }
        reward += static_cast<double>(sum) * income * static_cast<double>(entry.time);
        ++first;
        time = rest;
        if (first == owed.size()) return reward + static_cast<double>(rest) * income;
    }
}

float OfflineMgr::GetOffTimeRewardMul() const {
    return rewardMul * (1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

}  // namespace catline
