/*
 * Holds one achievement as plain fields that LoadByLine fills from the columns of the same names,
 * with Index named as the key column.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// An achievement: its product, condition and profit.
class RefAchievement : public RefRow<RefAchievement> {
public:
    static constexpr std::string_view kClassName = "RefAchievement";

    // Stays 0 when the cell is missing or cannot be parsed.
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
};

}  // namespace catline
