#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// Suffix text of a big-number unit.
class RefUnits : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefUnits";
    static RefTable<int32_t, RefUnits> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefUnits* GetRef(int32_t key);

    int32_t UnitsID = 0;
    std::string Part;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
