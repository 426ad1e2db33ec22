/*
 * Tracks one achievement row on one line as a passenger count and a state, each kept under its own
 * save key built from the row's Index and the line. The constructor works out the goal and
 * restores both values. Counting changes memory only and marks the count dirty until SaveData,
 * while a state change is stored at once.
 */
#include "model/achievement/AchievementData.h"

#include <limits>

#include "framework/save/LocalSave.h"
#include "framework/tools/Format.h"
#include "model/meta/StoredValue.h"

namespace catline {

// `row` must not be null and must outlive this object, which keeps the pointer.
AchievementData::AchievementData(const RefAchievement* row, int factoryID)
    : refAchievement(row),
      factoryID_(factoryID),
      curKey_(FormatComposite(CUR_VALUE_KEY_FORMAT, {row->Index, factoryID})),
      stateKey_(FormatComposite(STATE_KEY_FORMAT, {row->Index, factoryID})) {
    const float goal = (row->Difficulty + 0.1f * static_cast<float>(factoryID - 1)) *
                       static_cast<float>(row->Condition);
    // A malformed row must not overflow the conversion.
    condition_ = goal < 2.0e9f && goal > -2.0e9f ? static_cast<int>(goal) : 0;
    int state = static_cast<int>(AchievementState::Doing);
    const bool stateOk = ReadStoredInt(stateKey_, state, static_cast<int>(AchievementState::Doing),
                                       static_cast<int>(AchievementState::Complete), state);
    State = static_cast<AchievementState>(state);
    if (!ReadStoredInt(curKey_, 0, 0, std::numeric_limits<int>::max(), CurValue) || !stateOk) {
        // Progress and state belong together: a damaged half restarts both.
        CurValue = 0;
        State = AchievementState::Doing;
    }
}

bool AchievementData::AddValue(AchievementType type, int productID, int value) {
    if (refAchievement->AchievementType != type) return false;
    // A row with ProductID 0 counts passengers of every product.
    if (refAchievement->ProductID != productID && refAchievement->ProductID != 0) return false;
    if (value <= 0 || State != AchievementState::Doing || CurValue >= condition_) return false;
    // Counting stops at the goal, so extra passengers in the same step are not kept.
    CurValue = value >= condition_ - CurValue ? condition_ : CurValue + value;
    dirty_ = true;
    return CurValue >= condition_;
}

float AchievementData::GetProgress() const {
    // Also keeps a goal of 0 from being divided by.
    if (condition_ <= 0) return 1.0f;
    return static_cast<float>(CurValue) / static_cast<float>(condition_);
}

bool AchievementData::Complete() {
    if (!CanComplete()) return false;
    SetState(AchievementState::Complete);
    SaveData();
    return true;
}

void AchievementData::SetState(AchievementState value) {
    State = value;
    LocalSave::SetInt(stateKey_, static_cast<int>(value));
}

void AchievementData::SaveData() {
    if (!dirty_) return;
    dirty_ = false;
    LocalSave::SetInt(curKey_, CurValue);
}

void AchievementData::Reset() {
    CurValue = 0;
    // Forces the write, since SaveData skips a count that is not marked as changed.
    dirty_ = true;
    SaveData();
    SetState(AchievementState::Doing);
}

}  // namespace catline
