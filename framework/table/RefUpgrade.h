/*
 * Declares a table row keyed by Index, with its own static map through RefRow.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A research upgrade: cost, profit kind and cap.
class RefUpgrade : public RefRow<RefUpgrade> {
public:
    static constexpr std::string_view kClassName = "RefUpgrade";

    int32_t Index = 0;
    // WorldID is a plain field, not the key, so GetRef cannot find an upgrade by it.
    int32_t WorldID = 0;
    ::catline::UpgradeType UpgradeType = ::catline::UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int32_t BaseCost = 0;
    float Profit = 0.0f;
    ::catline::ProfitType ProfitType = ::catline::ProfitType{};
    int32_t Max = 0;
    float GrindRate = 0.0f;

    // LoadByLine reads this column into Index.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
