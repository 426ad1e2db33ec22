#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A guide tip: what it points at and when it shows.
class RefTipGuide : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefTipGuide";
    static RefTable<int32_t, RefTipGuide> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefTipGuide* GetRef(int32_t key);

    int32_t Index = 0;
    ::catline::TipGuideType TipGuideType = ::catline::TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::catline::TipGuildShowType TipGuildShowType = ::catline::TipGuildShowType{};
    float Time = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
