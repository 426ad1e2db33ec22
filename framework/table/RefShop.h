#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A shop item and how it is unlocked.
class RefShop : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefShop";
    static RefTable<int32_t, RefShop> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefShop* GetRef(int32_t key);

    int32_t ItemId = 0;
    ::catline::UnLockType UnLockType = ::catline::UnLockType{};
    ::catline::ItemType ItemType = ::catline::ItemType{};
    int32_t Param = 0;
    int32_t Value = 0;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
