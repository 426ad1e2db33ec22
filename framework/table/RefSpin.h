#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A prize of the spin wheel and its weight.
class RefSpin : public RefRow<RefSpin> {
public:
    static constexpr std::string_view kClassName = "RefSpin";

    int32_t Index = 0;
    ::catline::RewardType RewardType = ::catline::RewardType{};
    int32_t Value = 0;
    int32_t Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
