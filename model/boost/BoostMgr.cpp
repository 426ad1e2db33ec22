/*
 * Runs the boosts: infoList holds the backpack of each table row, timerList one timer per boost
 * kind. Using a boost leads from the backpack to AddTime on the matching timer, and the multiples
 * of the timers in use add up to TotalMul. Update advances the timers and the separate clock that
 * offers the flying reward. Init must come first, as it fills both lists.
 */
#include "model/boost/BoostMgr.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/table/EnumText.h"
#include "framework/table/RefBoost.h"
#include "framework/tools/Format.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

// GetUseTimeDic adds at most one entry per timer and there is one timer per kind, so this equality
// keeps its fixed-capacity list from overflowing.
static_assert(EnumInfo<BoostType>::kEntries.size() == BoostUseTimeList::kCapacity,
              "one owed entry per boost kind");

void BoostMgr::Init() {
    infoList.clear();
    infoList.reserve(RefBoost::cacheMap.size());
    for (const auto& [index, row] : RefBoost::cacheMap) infoList.emplace_back(&row);
    timerList.clear();
    timerList.reserve(EnumInfo<BoostType>::kEntries.size());
    for (const auto& entry : EnumInfo<BoostType>::kEntries) timerList.emplace_back(entry.value);
    // Needs the timers in place, because it sums over them.
    SetTotalMul();
    InitMsg();
}

void BoostMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Of<&BoostMgr::OnSaveGame>(this));
    Send::RegisterMsg(SendType::HideFlyReward,
                      BroadcastCallBack::Of<&BoostMgr::OnHideFlyReward>(this));
}

void BoostMgr::Clear() { ClearMsg(); }

void BoostMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::SaveGame, BroadcastCallBack::Of<&BoostMgr::OnSaveGame>(this));
    Send::UnregisterMsg(SendType::HideFlyReward,
                        BroadcastCallBack::Of<&BoostMgr::OnHideFlyReward>(this));
}

void BoostMgr::OnSaveGame(MsgArgs /*args*/) {
    // Runs on every SaveGame message, not just when the game ends.
    for (BoostTimer& timer : timerList) timer.QuitGame();
}

void BoostMgr::OnHideFlyReward(MsgArgs /*args*/) { IsShowFly = false; }

void BoostMgr::Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (BoostTimer& timer : timerList) timer.Update(deltaTime);
    UpdateFlyTime(deltaTime);
}

void BoostMgr::UpdateFlyTime(float deltaTime) {
    // The clock stands still while a reward is on show and goes on once HideFlyReward arrives.
    if (IsShowFly) return;
    // Written as a negated comparison so that a NaN income stops the clock too.
    if (!(FactoryMgr::Instance().FactorysPerSecondIncome > 0.0)) return;
    curShowFlyTime += deltaTime;
    if (curShowFlyTime >= MAX_SHOW_FLY_TIME) {
        // Both fields are set before the message, so a handler that hides the reward at once is
        // not overwritten afterwards.
        curShowFlyTime = 0.0f;
        IsShowFly = true;
        Send::SendMsg(SendType::ShowFlyReward);
    }
}

float BoostMgr::GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }

// Multiples are added, not multiplied: boosts of 2 and 3 give 5. With none in use the factor is 1,
// and the message goes out only when the result differs.
void BoostMgr::SetTotalMul() {
    float sum = 0.0f;
    for (const BoostTimer& timer : timerList) {
        if (timer.inUse) sum += timer.multiple;
    }
    if (sum == 0.0f) sum = 1.0f;
    if (sum != TotalMul) {
        TotalMul = sum;
        Send::SendMsg(SendType::TotalBoostMulChange);
    }
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    // The boost passes through the backpack even when it is used at once, because Use takes it
    // from there.
    info->Add(showTip);
    if (use) info->Use(1);
}

void BoostMgr::AddTime(BoostType type, int64_t time) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(time);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (BoostInfo& info : infoList) {
        if (info.index == index) return &info;
    }
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
    for (BoostTimer& timer : timerList) {
        if (timer.type == type) return &timer;
    }
    return nullptr;
}

BoostUseTimeList BoostMgr::GetUseTimeDic() const {
    BoostUseTimeList owed;
    for (const BoostTimer& timer : timerList) {
        if (timer.LastTime() <= 0) continue;
        // TotalTime 600 with LastTime 450 gives an entry of 150; differences below 1 are left out.
        const int64_t time = timer.TotalTime() - timer.LastTime();
        if (time >= 1) owed.push_back({timer.multiple, time});
    }
    // Shortest time first; the stable sort keeps equal times in timer order.
    std::stable_sort(owed.begin(), owed.end(),
                     [](const BoostUseTime& a, const BoostUseTime& b) { return a.time < b.time; });
    return owed;
}

std::string BoostMgr::GetBoostMulDes() const {
    // A factor of 1 or less gives an empty text.
    if (TotalMul > 1.0f) return "x" + FormatGeneral(TotalMul);
    return {};
}

}  // namespace catline
