#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// The scene object of a line.
class RefMap : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefMap";
    static RefTable<int32_t, RefMap> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefMap* GetRef(int32_t key);

    int32_t Index = 0;
    std::string MapName;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
