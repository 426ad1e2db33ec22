#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// One skill a CEO brings and its bonus.
class RefCEOSkill : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefCEOSkill";
    static RefTable<int32_t, RefCEOSkill> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefCEOSkill* GetRef(int32_t key);

    int32_t Index = 0;
    ::catline::CEOSkillType CEOSkillType = ::catline::CEOSkillType{};
    std::string Desc;
    float Add = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
