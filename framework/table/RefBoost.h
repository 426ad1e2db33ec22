#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A timed income boost kind.
class RefBoost : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefBoost";
    static RefTable<int32_t, RefBoost> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefBoost* GetRef(int32_t key);

    int32_t Index = 0;
    ::catline::BoostType BoostType = ::catline::BoostType{};
    float Multiple = 0.0f;
    int32_t Time = 0;
    std::string IconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
