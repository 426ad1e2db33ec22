/*
 * Declares a table row keyed by ItemId and stored in a map separate from those of other row
 * classes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A shop item and how it is unlocked.
class RefShop : public RefRow<RefShop> {
public:
    static constexpr std::string_view kClassName = "RefShop";

    int32_t ItemId = 0;
    ::catline::UnLockType UnLockType = ::catline::UnLockType{};
    ::catline::ItemType ItemType = ::catline::ItemType{};
    int32_t Param = 0;
    int32_t Value = 0;
    std::string Desc;

    // This has to stay the column that LoadByLine reads into ItemId.
    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
