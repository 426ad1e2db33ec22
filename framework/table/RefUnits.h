/*
 * Declares a table row keyed by UnitsID, so that a suffix text can be fetched by number through
 * the static GetRef of RefRow.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefRow.h"

namespace catline {

// Suffix text of a big-number unit.
class RefUnits : public RefRow<RefUnits> {
public:
    static constexpr std::string_view kClassName = "RefUnits";

    int32_t UnitsID = 0;
    std::string Part;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
