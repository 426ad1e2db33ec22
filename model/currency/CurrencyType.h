/*
 * Fixes the number of each currency and gives the enum-text helpers its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/table/EnumText.h"

namespace catline {

// The three balances, as reward fly-ins name them.
enum class CurrencyType : int32_t {
    Cash = 0,
    Diamond = 1,
    NotAdsTicket = 2,
};

template <>
struct EnumInfo<CurrencyType> {
    static constexpr std::string_view kTypeName = "CurrencyType";
    // A currency added to the enum needs an entry here and a larger array count.
    static constexpr std::array<EnumEntry<CurrencyType>, 3> kEntries{{
        {"Cash", CurrencyType::Cash},
        {"Diamond", CurrencyType::Diamond},
        {"NotAdsTicket", CurrencyType::NotAdsTicket},
    }};
};

}  // namespace catline
