#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A prize of the spin wheel and its weight.
class RefSpin : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefSpin";
    static RefTable<int32_t, RefSpin> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefSpin* GetRef(int32_t key);

    int32_t Index = 0;
    ::catline::RewardType RewardType = ::catline::RewardType{};
    int32_t Value = 0;
    int32_t Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
