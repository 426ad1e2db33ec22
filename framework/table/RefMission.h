/*
 * Declares a table row keyed by MissionId, with its own static map through RefRow.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/RefEnums.h"
#include "framework/table/RefRow.h"

namespace catline {

// A mission: what is counted, its target and reward.
class RefMission : public RefRow<RefMission> {
public:
    static constexpr std::string_view kClassName = "RefMission";

    // Until LoadByLine runs, numbers are 0 and enum members hold their zero value.
    int32_t MissionId = 0;
    ::catline::MissionType MissionType = ::catline::MissionType{};
    ::catline::MissionMethod MissionMethod = ::catline::MissionMethod{};
    int32_t FactorId = 0;
    int32_t Condition = 0;
    std::string Desc;
    ::catline::RewardType RewardType = ::catline::RewardType{};
    int32_t RewardValue = 0;

    // LoadByLine reads this same column into MissionId, so the two must change together.
    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
};

}  // namespace catline
