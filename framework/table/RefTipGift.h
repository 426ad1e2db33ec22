/*
 * Declares a table row keyed by Index, found through the static GetRef inherited from RefRow.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A gift tip kind.
class RefTipGift : public RefRow<RefTipGift> {
public:
    static constexpr std::string_view kClassName = "RefTipGift";

    int32_t Index = 0;
    ::catline::TipGiftType TipGiftType = ::catline::TipGiftType{};
    std::string Desc;

    // LoadByLine reads the same column into Index; change both together.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
