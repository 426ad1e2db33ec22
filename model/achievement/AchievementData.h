#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefAchievement.h"

namespace catline {

enum class AchievementState : int32_t {
    Doing = 1,
    Skip = 2,
    Complete = 3,
};

// One achievement row on one line: passengers counted so far and whether it was claimed.
class AchievementData {
public:
    static constexpr std::string_view CUR_VALUE_KEY_FORMAT = "AchievementCurValue_{0}_{1}";
    static constexpr std::string_view STATE_KEY_FORMAT = "AchievementState_{0}_{1}";

    // Reads the stored progress and state; a damaged one is logged and starts afresh.
    AchievementData(const RefAchievement* row, int factoryID);

    // Counts `value` passengers of `productID` while it is being done and below its goal;
    // true when this step reached the goal.
    bool AddValue(AchievementType type, int productID, int value);
    // (Difficulty + 0.1 x (line - 1)) x Condition in single precision, whole part.
    int GetCondition() const { return condition_; }
    float GetProgress() const;
    bool CanComplete() const { return State == AchievementState::Doing && CurValue >= condition_; }
    // Claims it (state stored); false when it cannot be claimed.
    bool Complete();
    // Stores the progress when it changed since the last store.
    void SaveData();
    // World reset: progress 0, Doing, both stored.
    void Reset();
    int FactoryID() const { return factoryID_; }

    const RefAchievement* refAchievement = nullptr;
    int CurValue = 0;
    AchievementState State = AchievementState::Doing;

private:
    void SetState(AchievementState value);

    int factoryID_ = 0;
    int condition_ = 0;
    bool dirty_ = false;
    std::string curKey_;
    std::string stateKey_;
};

}  // namespace catline
