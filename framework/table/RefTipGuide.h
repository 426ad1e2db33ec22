/*
 * Declares a table row keyed by Index, with two enums that tell how and what to show and a static
 * map from RefRow.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A guide tip: what it points at and when it shows.
class RefTipGuide : public RefRow<RefTipGuide> {
public:
    static constexpr std::string_view kClassName = "RefTipGuide";

    int32_t Index = 0;
    ::catline::TipGuideType TipGuideType = ::catline::TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::catline::TipGuildShowType TipGuildShowType = ::catline::TipGuildShowType{};
    float Time = 0.0f;

    // Names the column that LoadByLine stores in Index.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
