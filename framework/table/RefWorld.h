/*
 * Declares a table row keyed by Index, stored in a static map of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefRow.h"

namespace catline {

// A world and its range of lines.
class RefWorld : public RefRow<RefWorld> {
public:
    static constexpr std::string_view kClassName = "RefWorld";

    int32_t Index = 0;
    // GetRef takes Index, not this number, so the two must not be mixed up.
    int32_t WorldID = 0;
    std::string WorldName;
    int32_t StartFactory = 0;
    int32_t EndFactory = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
