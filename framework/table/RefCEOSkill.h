/*
 * Holds one skill row, filled by LoadByLine from the columns of the same names and keyed by Index.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// One skill a CEO brings and its bonus.
class RefCEOSkill : public RefRow<RefCEOSkill> {
public:
    static constexpr std::string_view kClassName = "RefCEOSkill";

    int32_t Index = 0;
    ::catline::CEOSkillType CEOSkillType = ::catline::CEOSkillType{};
    std::string Desc;
    // A cell that cannot be parsed as a number gives 0.
    float Add = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
