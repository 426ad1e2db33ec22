#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"
#include "framework/table/RefTable.h"

namespace catline {

// A mission: what is counted, its target and reward.
class RefMission : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefMission";
    static RefTable<int32_t, RefMission> cacheMap;
    // The row with this key; nothing (and an error line) when there is none.
    static const RefMission* GetRef(int32_t key);

    int32_t MissionId = 0;
    ::catline::MissionType MissionType = ::catline::MissionType{};
    ::catline::MissionMethod MissionMethod = ::catline::MissionMethod{};
    int32_t FactorId = 0;
    int32_t Condition = 0;
    std::string Desc;
    ::catline::RewardType RewardType = ::catline::RewardType{};
    int32_t RewardValue = 0;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
