#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A research upgrade: cost, profit kind and cap.
class RefUpgrade : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefUpgrade";
    static RefTable<int32_t, RefUpgrade> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefUpgrade* GetRef(int32_t key);

    int32_t Index = 0;
    int32_t WorldID = 0;
    ::catline::UpgradeType UpgradeType = ::catline::UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int32_t BaseCost = 0;
    float Profit = 0.0f;
    ::catline::ProfitType ProfitType = ::catline::ProfitType{};
    int32_t Max = 0;
    float GrindRate = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
