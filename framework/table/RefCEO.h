#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A CEO that can be hired: cost, skills and looks.
class RefCEO : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefCEO";
    static RefTable<int32_t, RefCEO> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefCEO* GetRef(int32_t key);

    int32_t Index = 0;
    std::string Name;
    std::string Skills;
    int32_t Probability = 0;
    int32_t Cost = 0;
    std::string Icon;
    std::string Desc;
    int32_t BuildingID = 0;
    ::catline::CEOType CEOType = ::catline::CEOType{};

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
