// AdType: the placements of rewarded adverts; a value's name is the placement name sent to the
// advert component, so the names are spelled exactly as the advert service knows them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/table/EnumText.h"

namespace catline {

enum class AdType : int32_t {
    None = 0,
    Offline = 1,
    Prestige = 2,
    Spin = 3,
    TipGift = 4,
    skip_unlock_time = 5,
    FreeUpgrade = 6,
    fly_coin = 7,
    fly_collect = 8,
    fly_boost = 9,
    CEO = 10,
    CrewMember = 11,
};

template <>
struct EnumInfo<AdType> {
    static constexpr std::string_view kTypeName = "AdType";
    static constexpr std::array<EnumEntry<AdType>, 12> kEntries{{
        {"None", AdType::None},
        {"Offline", AdType::Offline},
        {"Prestige", AdType::Prestige},
        {"Spin", AdType::Spin},
        {"TipGift", AdType::TipGift},
        {"skip_unlock_time", AdType::skip_unlock_time},
        {"FreeUpgrade", AdType::FreeUpgrade},
        {"fly_coin", AdType::fly_coin},
        {"fly_collect", AdType::fly_collect},
        {"fly_boost", AdType::fly_boost},
        {"CEO", AdType::CEO},
        {"CrewMember", AdType::CrewMember},
    }};
};

}  // namespace catline
