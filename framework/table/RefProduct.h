/*
 * Declares a table row keyed by Lv, so GetRef on this class takes a level and returns null when no
 * row has it.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefRow.h"

namespace catline {

// Trip speed of a carriage level.
class RefProduct : public RefRow<RefProduct> {
public:
    static constexpr std::string_view kClassName = "RefProduct";

    int32_t Lv = 0;
    float Speed = 0.0f;

    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
