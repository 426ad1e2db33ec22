#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// Trip speed of a carriage level.
class RefProduct : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefProduct";
    static RefTable<int32_t, RefProduct> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefProduct* GetRef(int32_t key);

    int32_t Lv = 0;
    float Speed = 0.0f;

    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
