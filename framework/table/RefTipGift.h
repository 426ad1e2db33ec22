#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A gift tip kind.
class RefTipGift : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefTipGift";
    static RefTable<int32_t, RefTipGift> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefTipGift* GetRef(int32_t key);

    int32_t Index = 0;
    ::catline::TipGiftType TipGiftType = ::catline::TipGiftType{};
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
