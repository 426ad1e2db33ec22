#pragma once

#include <memory>
#include <vector>

#include "model/achievement/AchievementData.h"

namespace catline {

// The achievements of one line and the passenger profit their claims add up to.
class AchievementInfo {
public:
    explicit AchievementInfo(int factoryID) : FactoryID(factoryID) {}

    // Adds the row's achievement for this line (reading its stored state).
    void Add(const RefAchievement* row);
    // Sums Profit over the claimed achievements; true when the sum changed.
    bool RefreshProfit();
    int GetCanCompleteCount() const;

    int FactoryID = 0;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0.0f;
};

}  // namespace catline
