#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Singleton.h"

namespace catline {

class BoostUseTimeList;

// Remembers when the player left, counts the capped absence on return and prices offline
// income with the boost time still owed.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";
    static constexpr std::string_view OFFLINE_WINDOW = "OfflineWindow";

    // Reads the departure stamp (a damaged stamp logs an error and reads as 0).
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    int64_t OfflineDate() const { return m_offlineDate; }
    // Stores at once.
    void SetOfflineDate(int64_t value);

    // Leaving (true) stamps now; returning (false) counts the absence, stamps now, sends
    // OfflineTimeGain, from showWindowTime seconds adds the absence's offline reward, and opens
    // the offline window while a reward waits (also one a quit left unpaid). Ignored before
    // Init.
    void OnPause(bool pause = true);
    // Seconds since the stamp or the last stepped frame, whichever is later, capped by the
    // away-time CEOs; 0 without a stamp or when the clock went back.
    int64_t CountOffTime() const;
    // A frame of the running economy: time away is only time in which the game did not step,
    // so a game left running unfocused or minimised is not paid for it again on return.
    void Stepped();
    // Income over `time` seconds with the owed boosts applied, each from the start of the
    // absence.
    double CountBoostReward(double income, int64_t time) const;
    // The same with the owed boosts already looked up (one look-up for every line).
    double CountBoostReward(double income, int64_t time, const BoostUseTimeList& owed) const;
    // rewardMul x (1 + away-profit CEOs), single precision.
    float GetOffTimeRewardMul() const;

    bool hasInit = false;
    int maxOffTime = 300;
    int showWindowTime = 300;
    float rewardMul = 0.1f;

private:
    int64_t m_offlineDate = 0;
    // The clock of the last frame the economy stepped (this run only).
    int64_t lastStep_ = 0;
};

}  // namespace catline
