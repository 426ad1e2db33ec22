/*
 * Restores, fills, advances and pays out one mission slot, whose keys all end in the slot index.
 * `missionData` decides the mode: when set, goal and reward come from the table row and progress
 * from a shared statistic; when null, everything comes from the slot's own keys. Loading asks
 * MissionMgr for the row, so the manager must have its rows built before it creates slots. A
 * claimed or damaged slot is written back as empty, and the manager then refills it.
 */
#include "model/mission/MissionInfo.h"

#include <limits>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/meta/StoredValue.h"
#include "model/mission/MissionMgr.h"

namespace catline {
namespace {

// Far above any target the economy reaches, yet finite.
constexpr double kMaxNumber = 1e300;
constexpr int kMaxReward = 1000000;

bool IsRandomType(MissionType type) {
    return type == MissionType::Null || type == MissionType::PlayTime ||
           type == MissionType::Earn || type == MissionType::Spend;
}

}  // namespace

// Validates in stages: the stored id, then the row it names, then the random keys if no row is
// named. A failure at any stage stores an empty slot, so the same damage is not met again at the
// next load.
MissionInfo::MissionInfo(int index)
    : MissionIndex(index),
      dataIdKey_(std::string(MISSION_DATA_ID_KEY) + std::to_string(index)),
      curKey_(std::string(MISSION_CUR_KEY) + std::to_string(index)),
      targetKey_(std::string(MISSION_TARGET_KEY) + std::to_string(index)),
      rewardKey_(std::string(MISSION_REWARD_KEY) + std::to_string(index)),
      typeKey_(std::string(MISSION_TYPE_KEY) + std::to_string(index)) {
    MissionMgr& mgr = MissionMgr::Instance();
    bool valid = ReadStoredInt(dataIdKey_, 0, 0, std::numeric_limits<int>::max(), DataID);
    if (valid && DataID != 0) {
        missionData = mgr.GetMissionData(DataID);
        const char* why = nullptr;
        if (missionData == nullptr) {
            why = " that no longer exists";
        } else if (missionData->State() == MissionState::Complete) {
            why = " that was already claimed";
        } else if (mgr.IsHeld(missionData)) {
            why = " that another slot holds";
        }
        if (why != nullptr) {
            engine::Log::Error("Mission slot " + std::to_string(index) + " names mission " +
                               std::to_string(DataID) + why + ", starting afresh");
            missionData = nullptr;
            valid = false;
        }
    }
    if (valid && missionData == nullptr) valid = ReadRandom();
    if (!valid) {
        StoreEmpty();
        return;
    }
    // A crash between the two writes of a hand-out leaves the row Idle: it is this slot's.
    if (missionData != nullptr) missionData->SetState(MissionState::Doing);
    RefreshData();
    // A random slot without a target is empty whatever type it names.
    if (missionData == nullptr && TargetValue == 0.0 && !IsEmpty()) StoreEmpty();
}

// Only validates: values go into locals, so a failure leaves the members untouched, and
// RefreshData reads the keys again to fill them.
bool MissionInfo::ReadRandom() {
    int type = 0;
    int reward = 0;
    double target = 0.0;
    double cur = 0.0;
    if (!ReadStoredInt(typeKey_, 0, 0, std::numeric_limits<int>::max(), type) ||
        !ReadStoredNumber(targetKey_, 0.0, 0.0, kMaxNumber, target) ||
        !ReadStoredNumber(curKey_, 0.0, 0.0, kMaxNumber, cur) ||
        !ReadStoredInt(rewardKey_, 0, 0, kMaxReward, reward)) {
        return false;
    }
    const auto missionType = static_cast<::catline::MissionType>(type);
    // Null passes as a random type because it is how an empty slot is stored. Scripted types are
    // refused here, since without a row they would have no statistic to follow.
    if (!IsEnumMember(missionType) || !IsRandomType(missionType)) {
        engine::Log::Error("Stored " + typeKey_ + " " + std::to_string(type) +
                           " is not valid, starting afresh");
        return false;
    }
    return true;
}

void MissionInfo::SetDataID(int value) {
    DataID = value;
    LocalSave::SetInt(dataIdKey_, value);
}

void MissionInfo::StoreEmpty() {
    missionData = nullptr;
    SetDataID(0);
    MissionType = ::catline::MissionType::Null;
    LocalSave::SetInt(typeKey_, 0);
    TargetValue = StoreNumber(targetKey_, 0.0);
    CurValue = StoreNumber(curKey_, 0.0);
    Reward = 0;
    LocalSave::SetInt(rewardKey_, 0);
}

void MissionInfo::SetData(::catline::MissionType type, double target, int reward) {
    missionData = nullptr;
    // The id must be cleared, or the next load would take the slot for a scripted mission and
    // ignore the keys written below.
    SetDataID(0);
    LocalSave::SetInt(typeKey_, static_cast<int>(type));
    StoreNumber(targetKey_, target);
    LocalSave::SetInt(rewardKey_, reward);
    StoreNumber(curKey_, 0.0);
    // Reading the keys back gives the members the rounded values, the same ones a restart would
    // load.
    RefreshData();
}

// `data` must not be null. The random keys are left alone, as they are not read while a row is
// set.
void MissionInfo::SetData(MissionData* data) {
    missionData = data;
    SetDataID(data->MissionId());
    CurValue = 0.0;
    RefreshData();
}

void MissionInfo::RefreshData() {
    if (missionData != nullptr) {
        const RefMission& row = *missionData->refMission;
        TargetValue = row.Condition;
        Reward = row.RewardValue;
        MissionType = row.MissionType;
        ReadStoredNumber(missionData->StatisticKey(), 0.0, 0.0, kMaxNumber, CurValue);
        return;
    }
    if (!ReadRandom()) {
        StoreEmpty();
        return;
    }
    MissionType = static_cast<::catline::MissionType>(LocalSave::GetInt(typeKey_, 0));
    ReadStoredNumber(targetKey_, 0.0, 0.0, kMaxNumber, TargetValue);
    ReadStoredNumber(curKey_, 0.0, 0.0, kMaxNumber, CurValue);
    Reward = LocalSave::GetInt(rewardKey_, 0);
}

void MissionInfo::AddValue(double value) {
    if (missionData != nullptr) {
        // The amount is not added here: MissionValueAdd has already updated the statistic, and
        // adding it again would count it twice.
        RefreshData();
        return;
    }
    // The rounded sum replaces the running value, so 10 plus 2.6 becomes 13 both in memory and in
    // the store.
    CurValue = StoreNumber(curKey_, CurValue + value);
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    // Taken out before the slot is cleared. Once the target is 0, CanComplete fails, so a repeated
    // call pays nothing.
    const int reward = Reward;
    TargetValue = StoreNumber(targetKey_, 0.0);
    MissionType = ::catline::MissionType::Null;
    LocalSave::SetInt(typeKey_, 0);
    CurValue = StoreNumber(curKey_, 0.0);
    // The row is marked Complete before the id is cleared. The other way round, a stop in between
    // would leave it Doing with no slot, and BuildSlots would hand it out again.
    if (missionData != nullptr) missionData->SetState(MissionState::Complete);
    missionData = nullptr;
    SetDataID(0);
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetDiamond(currency.Diamond() + reward);
    Reward = 0;
    LocalSave::SetInt(rewardKey_, 0);
}

std::string MissionInfo::GetDesc() const {
    if (missionData != nullptr) return missionData->refMission->Desc;
    switch (MissionType) {
        case ::catline::MissionType::PlayTime:
            return "Play for {0}m";
        case ::catline::MissionType::Earn:
            return "Earn {0} cash";
        case ::catline::MissionType::Spend:
            return "Spend {0} cash";
        default:
            return "";
    }
}

std::vector<FormatArg> MissionInfo::GetDescArgs() const {
    const std::string target = ToolMgr::Instance().ACNum(TargetValue);
    if (missionData != nullptr && missionData->refMission->FactorId != 0) {
        // With a factor id the target moves from argument 0 to argument 1, so the row's text has
        // to number its placeholders to match.
        return {missionData->refMission->FactorId, target};
    }
    return {target};
}

// The row's own state is not changed here; MissionMgr::Reset sets every row back to Idle before it
// calls this.
void MissionInfo::Reset() {
    if (missionData != nullptr) {
        StoreNumber(missionData->StatisticKey(), 0.0);
    }
    StoreEmpty();
}

}  // namespace catline
