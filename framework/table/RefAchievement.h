#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// An achievement: its product, condition and profit.
class RefAchievement : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefAchievement";
    static RefTable<int32_t, RefAchievement> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefAchievement* GetRef(int32_t key);

    int32_t Index = 0;
    int32_t WorldID = 0;
    ::catline::AchievementType AchievementType = ::catline::AchievementType{};
    std::string Desc;
    int32_t ProductID = 0;
    int32_t Condition = 0;
    float Profit = 0.0f;
    float Difficulty = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
