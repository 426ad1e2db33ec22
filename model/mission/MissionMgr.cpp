/*
 * Keeps the mission slots filled and feeds them progress. Scripted rows are handed out first, and
 * a random mission sized to the reward income is made when no row fits; either way, a type is
 * given out only if no slot holds it. Progress messages update the stored statistics, then the
 * matching slots, then the count of claimable missions. Claiming empties a slot, refills it and
 * recounts.
 */
#include "model/mission/MissionMgr.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "framework/table/RefWorld.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/meta/StoredValue.h"

namespace catline {
namespace {

// The same limit MissionInfo uses, so both accept or reject a stored statistic alike.
constexpr double kMaxMissionNumber = 1e300;

// An absent or damaged statistic reads as 0, so counting goes on from there.
double ReadStatistic(const std::string& key) {
    double value = 0.0;
    ReadStoredNumber(key, 0.0, 0.0, kMaxMissionNumber, value);
    return value;
}

}  // namespace

// Id 0 adds no suffix, while id 3 appends "_3", which keeps a separate figure for each line.
std::string MissionMgr::StatisticKey(MissionType type, int id) {
    std::string key = EnumName(type);
    if (id != 0) key += "_" + std::to_string(id);
    return key;
}

void MissionMgr::Init() {
    missionDataList.clear();
    for (const auto& [id, row] : RefMission::cacheMap) {
        // Each MissionData keeps the address of its row, so the table must stay in place while the
        // list lives.
        missionDataList.push_back(std::make_unique<MissionData>(&row));
    }
    // The rows have to exist first, because each slot looks up its stored mission id among them.
    BuildSlots();
    bannersOn_ = true;
    InitMsg();
}

void MissionMgr::BuildSlots() {
    missionList.clear();
    for (int i = 0; i < maxSelectMission; ++i) {
        // A slot joins the list only after its constructor ends, so its IsHeld check sees just the
        // slots before it.
        missionList.push_back(std::make_unique<MissionInfo>(i));
    }
    // A row handed out to a slot whose keys were lost would wait for ever: it goes back.
    for (const auto& data : missionDataList) {
        if (data->State() == MissionState::Doing && !IsHeld(data.get())) {
            data->SetState(MissionState::Idle);
        }
    }
    // Empty slots are refilled once every stored slot is known, so a refill never takes a
    // type that a later slot holds.
    for (const auto& slot : missionList) {
        if (slot->TargetValue == 0.0) SetMissionInfo(*slot);
    }
    RefreshMissionTip();
}

void MissionMgr::InitMsg() {
    Send::RegisterMsg(SendType::MissionValueAdd,
                      BroadcastCallBack::Of<&MissionMgr::OnMissionValueAdd>(this));
}

void MissionMgr::Clear() { ClearMsg(); }

void MissionMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::MissionValueAdd,
                        BroadcastCallBack::Of<&MissionMgr::OnMissionValueAdd>(this));
}

MissionInfo* MissionMgr::GetMissionInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(missionList.size())) return nullptr;
    return missionList[static_cast<size_t>(index)].get();
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (const auto& data : missionDataList) {
        if (data->MissionId() == missionID) return data.get();
    }
    return nullptr;
}

bool MissionMgr::IsHeld(const MissionData* data) const {
    return std::any_of(missionList.begin(), missionList.end(),
                       [&](const auto& slot) { return slot->missionData == data; });
}

bool MissionMgr::IsTypeHeld(MissionType type) const {
    return std::any_of(missionList.begin(), missionList.end(),
                       [&](const auto& slot) { return slot->MissionType == type; });
}

// Expects an empty slot: a type still held by `info` itself would be ruled out too. If no row fits
// and no random type is free, the slot stays empty until a later refill.
void MissionMgr::SetMissionInfo(MissionInfo& info) {
    // Every Idle row is considered, not only the first: a row whose type is held waits while
    // the later ones of other types come out.
    for (const auto& data : missionDataList) {
        if (data->State() != MissionState::Idle || IsTypeHeld(data->MissionType())) continue;
        data->SetState(MissionState::Doing);
        info.SetData(data.get());
        return;
    }
    const double income = FactoryMgr::Instance().GetRewardPerSecondIncome();
    std::vector<MissionType> types;
    for (const MissionType type : randomTypeList) {
        // Without income an Earn or Spend target would be 0, which CanComplete never accepts, so
        // only PlayTime is left.
        if (income == 0.0 && type != MissionType::PlayTime) continue;
        if (!IsTypeHeld(type)) types.push_back(type);
    }
    if (types.empty()) return;
    ToolMgr& tool = ToolMgr::Instance();
    const MissionType type = types[static_cast<size_t>(tool.Range(0, static_cast<int>(types.size())))];
    const int k = tool.RangeWithMax(1, 4);
    // PlayTime targets are minutes, the others an amount of cash. With k = 2 and an income of 50
    // per second, that is 6 minutes or 50 * 3 * 10 * 60 = 90000 cash, half an hour of income, for
    // a reward of 4.
    const double target =
        type == MissionType::PlayTime ? k + 4 : income * (k + 1) * 10.0 * 60.0;
    info.SetData(type, target, k + 2);
}

void MissionMgr::MissionComplete(MissionInfo& info) {
    SetMissionInfo(info);
    for (const auto& slot : missionList) {
        // The claim may have freed a type that another empty slot was waiting for, so those slots
        // get a try after the claimed one.
        if (slot.get() != &info && slot->IsEmpty()) SetMissionInfo(*slot);
    }
    RefreshMissionTip();
}

bool MissionMgr::TryComplete(int index) {
    MissionInfo* info = GetMissionInfo(index);
    if (info == nullptr || !info->CanComplete()) return false;
    info->CompleteMission();
    // Must follow CompleteMission, which frees the slot's type and would otherwise wipe the new
    // mission. When the message goes out, the slot already holds its successor, if one was found.
    MissionComplete(*info);
    Send::SendMsg(SendType::MissionComplete, {MsgValue(index)});
    return true;
}

void MissionMgr::RefreshMissionTip() {
    const int count = static_cast<int>(std::count_if(
        missionList.begin(), missionList.end(), [](const auto& s) { return s->CanComplete(); }));
    // Only a changed count is announced: going from 1 to 2 shows the banner and sends the message,
    // going from 2 to 1 only sends the message.
    if (count == completeCount_) return;
    // A short banner when a goal is reached in play (not for what a start finds claimable).
    if (count > completeCount_ && bannersOn_) MsgTipWindow::ShowTip("Mission complete!");
    completeCount_ = count;
    Send::SendMsg(SendType::MissionTip);
}

void MissionMgr::OnMissionValueAdd(MsgArgs args) {
    MissionValueAdd(args[0].AsEnum<MissionType>(), args[1].AsDouble(), args[2].AsInt());
}

// Statistics are stored before the slots are told, because a scripted slot ignores `amount` and
// reads its statistic again.
void MissionMgr::MissionValueAdd(MissionType type, double amount, int factoryID) {
    if (type == MissionType::UnlockFactory) {
        const std::string key = StatisticKey(type, 0);
        // Counts one unlock per message, whatever `amount` says, under a single key for all lines.
        StoreNumber(key, ReadStatistic(key) + 1.0);
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        const std::string key = StatisticKey(type, factoryID);
        // Keeps the highest value reached: with 12 stored, a report of 9 changes nothing and 15
        // replaces it.
        if (amount > ReadStatistic(key)) amount = StoreNumber(key, amount);
    }
    for (const auto& slot : missionList) {
        if (slot->MissionType == type) slot->AddValue(amount);
    }
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::Reset() {
    StoreNumber(StatisticKey(MissionType::UnlockFactory, 0), 0.0);
    StoreNumber(StatisticKey(MissionType::ReachFloor, 0), 0.0);
    StoreNumber(StatisticKey(MissionType::ReachFloorAny, 0), 0.0);
    const RefWorld* first = RefWorld::cacheMap.Find(100);
    // If world 100 is not in the table the loop is skipped and only the keys without a line id are
    // cleared.
    const int lines = first != nullptr ? first->EndFactory : 0;
    for (int i = 1; i <= lines; ++i) {
        StoreNumber(StatisticKey(MissionType::ReachFloor, i), 0.0);
        StoreNumber(StatisticKey(MissionType::ReachFloorAny, i), 0.0);
    }
    // Claimed rows return to Idle as well, so every scripted mission can be handed out again.
    for (const auto& data : missionDataList) data->SetState(MissionState::Idle);
    // The stored slots must be emptied before BuildSlots, which loads them from their keys and
    // would bring the old missions back.
    for (const auto& slot : missionList) slot->Reset();
    BuildSlots();
}

}  // namespace catline
