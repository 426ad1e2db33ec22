/*
 * Holds the achievements of one line together with the summed profit of the claimed ones, which
 * grows while rows are added and is recomputed on request.
 */
#include "model/achievement/AchievementInfo.h"

#include <algorithm>

namespace catline {

void AchievementInfo::Add(const RefAchievement* row) {
    dataList.push_back(std::make_unique<AchievementData>(row, FactoryID));
    if (dataList.back()->State == AchievementState::Complete) TotalProfit += row->Profit;
}

bool AchievementInfo::RefreshProfit() {
    float sum = 0.0f;
    for (const auto& data : dataList) {
        if (data->State == AchievementState::Complete) sum += data->refAchievement->Profit;
    }
    // The sum runs in the same order as Add, so unchanged claims give the same float and compare
    // equal.
    const bool changed = sum != TotalProfit;
    TotalProfit = sum;
    return changed;
}

int AchievementInfo::GetCanCompleteCount() const {
    return static_cast<int>(std::count_if(dataList.begin(), dataList.end(),
                                          [](const auto& d) { return d->CanComplete(); }));
}

}  // namespace catline
