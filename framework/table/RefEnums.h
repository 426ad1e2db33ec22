// Enumerations held by reference table cells, with their member names for EnumText.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/table/EnumText.h"

namespace catline {

// With one member at 0, a cell read through GetEnum gives Product whatever it holds; text that
// does not match is logged as well.
enum class AchievementType : int32_t {
    Product = 0,
};

// The numbers are positions, not multipliers: a cell holding 3 or Boost_x10 reads as Boost_x10,
// while 10 names no member, is logged and falls back to 0, Boost_x2.
enum class BoostType : int32_t {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};

// GetEnum gives None for an empty cell, and also for text that does not read as None or 0, which
// it logs.
enum class CEOType : int32_t {
    None = 0,
};

// Cells may hold the number instead of the name, so renumbering would change what existing numeric
// cells mean; 2 is UpgradePrice1 and 3 is UpgradePrice2.
enum class CEOSkillType : int32_t {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6,
    FactorySpend = 7,
};

enum class ItemType : int32_t {
    TimeWarp = 0,
    Boost = 1,
};

enum class MissionMethod : int32_t {
    Global = 0,
    Single = 1,
};

// The numbers have gaps, and a number between them is refused: 100 reads as PlayTime, but 4 or 101
// is no member, so GetEnum logs it and gives Null.
enum class MissionType : int32_t {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300,
};

// GoldProduct is 7 here and 2 in TipGiftType, so a number carries meaning only together with its
// enumeration.
enum class ProfitType : int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Efficiency = 2,
    Revenue = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    GoldProduct = 7,
    FreeCash = 8,
};

// Diamond is 2 here but 4 in UnLockType; a number must not be carried from one to the other by a
// cast.
enum class RewardType : int32_t {
    Coin = 0,
    Item = 1,
    Diamond = 2,
};

enum class TipGiftType : int32_t {
    None = 0,
    Cash = 1,
    GoldProduct = 2,
};

// Read through GetEnum, an empty cell gives Upgrade, the same as a written 0, so the two cannot be
// told apart after loading.
enum class TipGuideType : int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};

// Sigle is the spelling that cells are matched against, and also the value 0 that GetEnum gives
// for an empty cell.
enum class TipGuildShowType : int32_t {
    Sigle = 0,
    Random = 1,
};

// Names match in any letter case, so ad, AD and 3 all read as AD.
enum class UnLockType : int32_t {
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};

enum class UpgradeType : int32_t {
    Common = 0,
    Epic = 1,
};

// Links AchievementType to the shared name helpers: EnumName, IsEnumMember and ParseEnum scan
// kEntries, and GetEnum puts kTypeName into its error message. A member missing from the list
// would be printed as its number and refused when read.
template <>
struct EnumInfo<AchievementType> {
    static constexpr std::string_view kTypeName = "AchievementType";
    static constexpr std::array<EnumEntry<AchievementType>, 1> kEntries{{
        {"Product", AchievementType::Product},
    }};
};

template <>
struct EnumInfo<BoostType> {
    static constexpr std::string_view kTypeName = "BoostType";
    // The array size must match the list: more entries than nine would not compile, while fewer
    // would leave blank entries with value 0 at the end.
    static constexpr std::array<EnumEntry<BoostType>, 9> kEntries{{
        {"Boost_x2", BoostType::Boost_x2},
        {"Boost_x4", BoostType::Boost_x4},
        {"Boost_x5", BoostType::Boost_x5},
        {"Boost_x10", BoostType::Boost_x10},
        {"Boost_x20", BoostType::Boost_x20},
        {"Boost_x50", BoostType::Boost_x50},
        {"Boost_x100", BoostType::Boost_x100},
        {"Boost_x500", BoostType::Boost_x500},
        {"Boost_x1000", BoostType::Boost_x1000},
    }};
};

template <>
struct EnumInfo<CEOType> {
    static constexpr std::string_view kTypeName = "CEOType";
    static constexpr std::array<EnumEntry<CEOType>, 1> kEntries{{
        {"None", CEOType::None},
    }};
};

template <>
struct EnumInfo<CEOSkillType> {
    static constexpr std::string_view kTypeName = "CEOSkillType";
    static constexpr std::array<EnumEntry<CEOSkillType>, 8> kEntries{{
        {"AwayTime", CEOSkillType::AwayTime},
        {"AwayProfit", CEOSkillType::AwayProfit},
        {"UpgradePrice1", CEOSkillType::UpgradePrice1},
        {"UpgradePrice2", CEOSkillType::UpgradePrice2},
        {"Profits", CEOSkillType::Profits},
        {"FactorTime", CEOSkillType::FactorTime},
        {"FloorTime", CEOSkillType::FloorTime},
        {"FactorySpend", CEOSkillType::FactorySpend},
    }};
};

template <>
struct EnumInfo<ItemType> {
    static constexpr std::string_view kTypeName = "ItemType";
    static constexpr std::array<EnumEntry<ItemType>, 2> kEntries{{
        {"TimeWarp", ItemType::TimeWarp},
        {"Boost", ItemType::Boost},
    }};
};

template <>
struct EnumInfo<MissionMethod> {
    static constexpr std::string_view kTypeName = "MissionMethod";
    static constexpr std::array<EnumEntry<MissionMethod>, 2> kEntries{{
        {"Global", MissionMethod::Global},
        {"Single", MissionMethod::Single},
    }};
};

template <>
struct EnumInfo<MissionType> {
    static constexpr std::string_view kTypeName = "MissionType";
    // EnumName gives PlayTime for value 100, and for a value outside the list, such as 4, the text
    // 4.
    static constexpr std::array<EnumEntry<MissionType>, 7> kEntries{{
        {"Null", MissionType::Null},
        {"UnlockFactory", MissionType::UnlockFactory},
        {"ReachFloor", MissionType::ReachFloor},
        {"ReachFloorAny", MissionType::ReachFloorAny},
        {"PlayTime", MissionType::PlayTime},
        {"Earn", MissionType::Earn},
        {"Spend", MissionType::Spend},
    }};
};

template <>
struct EnumInfo<ProfitType> {
    static constexpr std::string_view kTypeName = "ProfitType";
    static constexpr std::array<EnumEntry<ProfitType>, 9> kEntries{{
        {"ConveyorSpeed", ProfitType::ConveyorSpeed},
        {"ProductPrice", ProfitType::ProductPrice},
        {"Efficiency", ProfitType::Efficiency},
        {"Revenue", ProfitType::Revenue},
        {"AutoCollectTime", ProfitType::AutoCollectTime},
        {"BoostTime", ProfitType::BoostTime},
        {"ResearchCost", ProfitType::ResearchCost},
        {"GoldProduct", ProfitType::GoldProduct},
        {"FreeCash", ProfitType::FreeCash},
    }};
};

template <>
struct EnumInfo<RewardType> {
    static constexpr std::string_view kTypeName = "RewardType";
    static constexpr std::array<EnumEntry<RewardType>, 3> kEntries{{
        {"Coin", RewardType::Coin},
        {"Item", RewardType::Item},
        {"Diamond", RewardType::Diamond},
    }};
};

template <>
struct EnumInfo<TipGiftType> {
    static constexpr std::string_view kTypeName = "TipGiftType";
    static constexpr std::array<EnumEntry<TipGiftType>, 3> kEntries{{
        {"None", TipGiftType::None},
        {"Cash", TipGiftType::Cash},
        {"GoldProduct", TipGiftType::GoldProduct},
    }};
};

template <>
struct EnumInfo<TipGuideType> {
    static constexpr std::string_view kTypeName = "TipGuideType";
    static constexpr std::array<EnumEntry<TipGuideType>, 8> kEntries{{
        {"Upgrade", TipGuideType::Upgrade},
        {"Research", TipGuideType::Research},
        {"Achievement", TipGuideType::Achievement},
        {"Mission", TipGuideType::Mission},
        {"Farm", TipGuideType::Farm},
        {"Shop", TipGuideType::Shop},
        {"GoldItem", TipGuideType::GoldItem},
        {"Spin", TipGuideType::Spin},
    }};
};

template <>
struct EnumInfo<TipGuildShowType> {
    static constexpr std::string_view kTypeName = "TipGuildShowType";
    static constexpr std::array<EnumEntry<TipGuildShowType>, 2> kEntries{{
        {"Sigle", TipGuildShowType::Sigle},
        {"Random", TipGuildShowType::Random},
    }};
};

template <>
struct EnumInfo<UnLockType> {
    static constexpr std::string_view kTypeName = "UnLockType";
    // These strings are what cells are matched against, so renaming an enumerator alone leaves the
    // tables readable, while changing a string here does not.
    static constexpr std::array<EnumEntry<UnLockType>, 5> kEntries{{
        {"None", UnLockType::None},
        {"Gold", UnLockType::Gold},
        {"Task", UnLockType::Task},
        {"AD", UnLockType::AD},
        {"Diamond", UnLockType::Diamond},
    }};
};

template <>
struct EnumInfo<UpgradeType> {
    // A new member needs an entry below and a larger array size as well as its enumerator;
    // otherwise ParseEnum refuses its name and number.
    static constexpr std::string_view kTypeName = "UpgradeType";
    static constexpr std::array<EnumEntry<UpgradeType>, 2> kEntries{{
        {"Common", UpgradeType::Common},
        {"Epic", UpgradeType::Epic},
    }};
};

}  // namespace catline
