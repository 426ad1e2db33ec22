#pragma once

#include <cstdint>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// A carriage of a line: its line, income step, permit time and trip product.
class RefFloor : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefFloor";
    static RefTable<int32_t, RefFloor> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefFloor* GetRef(int32_t key);

    int32_t FloorID = 0;
    int32_t Factory = 0;
    int32_t GrindRate = 0;
    float UnlockTime = 0.0f;
    int32_t ProductID = 0;
    int32_t TipModel = 0;

    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
