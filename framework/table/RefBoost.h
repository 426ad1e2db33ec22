/*
 * Holds one boost row, filled by LoadByLine from the columns of the same names and keyed by Index.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A timed income boost kind.
class RefBoost : public RefRow<RefBoost> {
public:
    static constexpr std::string_view kClassName = "RefBoost";

    int32_t Index = 0;
    ::catline::BoostType BoostType = ::catline::BoostType{};
    // Read from its own column, not worked out from BoostType.
    float Multiple = 0.0f;
    int32_t Time = 0;
    std::string IconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
