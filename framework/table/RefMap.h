/*
 * Declares a table row keyed by Index, whose static row store and GetRef lookup come from RefRow
 * instantiated on the class itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefRow.h"

namespace catline {

// The scene object of a line.
class RefMap : public RefRow<RefMap> {
public:
    static constexpr std::string_view kClassName = "RefMap";

    int32_t Index = 0;
    std::string MapName;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
