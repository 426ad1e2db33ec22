#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefRow.h"

namespace catline {

// A carriage of a line: its line, income step, permit time and trip product.
class RefFloor : public RefRow<RefFloor> {
public:
    static constexpr std::string_view kClassName = "RefFloor";

    int32_t FloorID = 0;
    int32_t Factory = 0;
    int32_t GrindRate = 0;
    float UnlockTime = 0.0f;
    int32_t ProductID = 0;
    int32_t TipModel = 0;

    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
