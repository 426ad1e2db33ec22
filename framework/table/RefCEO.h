/*
 * Holds one CEO row whose fields LoadByLine fills from the columns of the same names, with Index
 * as the key column.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A CEO that can be hired: cost, skills and looks.
class RefCEO : public RefRow<RefCEO> {
public:
    static constexpr std::string_view kClassName = "RefCEO";

    int32_t Index = 0;
    std::string Name;
    // Kept as the cell's raw text; LoadByLine does not split it into a list.
    std::string Skills;
    int32_t Probability = 0;
    int32_t Cost = 0;
    std::string Icon;
    std::string Desc;
    int32_t BuildingID = 0;
    ::catline::CEOType CEOType = ::catline::CEOType{};

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
