#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"

namespace catline {

// A world and its range of lines.
class RefWorld : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefWorld";
    static RefTable<int32_t, RefWorld> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefWorld* GetRef(int32_t key);

    int32_t Index = 0;
    int32_t WorldID = 0;
    std::string WorldName;
    int32_t StartFactory = 0;
    int32_t EndFactory = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
