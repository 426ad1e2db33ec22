/*
 * Decides whether a stored key belongs to the game and which type its value has. KnownSaveKeyType
 * walks a fixed rule table in order, takes the type of the first match, and tries the pattern for
 * line statistics only when no rule fits. LooksPlayed is separate from the table: it asks for a
 * few telltale keys, through a callback or directly in a map of values.
 */
#include "framework/save/SaveKeys.h"

#include <algorithm>

namespace catline {
namespace {

using engine::PrefType;

// How a rule's text is compared with a key: the whole key, its start or its end, with case
// significant throughout.
enum class Match { Exact, Prefix, Suffix };

struct KeyRule {
    Match match;
    std::string_view text;
    PrefType type;
};

// Kept with the owners' constants; a new key of the game needs its line here, or an export of a
// save that holds it cannot be imported (the export round-trip test shows it).
constexpr KeyRule kRules[] = {
    {Match::Exact, "Grade", PrefType::Int},
    {Match::Exact, "LAST_DATE_TIME", PrefType::Text},
    {Match::Exact, "CountMinute", PrefType::Int},
    {Match::Exact, "CurLanguage", PrefType::Int},
    {Match::Exact, "OpenSound", PrefType::Int},
    {Match::Exact, "OpenMusic", PrefType::Int},
    {Match::Exact, "OpenVibrate", PrefType::Int},
    {Match::Exact, "Gold", PrefType::Text},
    {Match::Exact, "Diamond", PrefType::Text},
    {Match::Exact, "NotAdsTicket", PrefType::Int},
    {Match::Prefix, "FLOOR_LEVEL_", PrefType::Int},
    {Match::Prefix, "FLOOR_SIT_COUNT_", PrefType::Int},
    {Match::Prefix, "FLOOR_PRESTIGE_LEVEL_", PrefType::Int},
    {Match::Prefix, "FLOOR_UNLOCK_TIME_", PrefType::Text},
    {Match::Prefix, "BUILD_FLOOR_", PrefType::Int},
    {Match::Prefix, "Factory_", PrefType::Text},
    {Match::Exact, "CURRENT_FACTORY_ID_KEY", PrefType::Int},
    {Match::Exact, "CUR_WORLD_ID_KEY", PrefType::Int},
    {Match::Exact, "SHOW_NEXT_WORLD", PrefType::Int},
    {Match::Exact, "GUIDE_LINE_CLICK", PrefType::Int},
    {Match::Suffix, "_UpgradeLv", PrefType::Int},
    {Match::Exact, "HireCEOCount", PrefType::Int},
    {Match::Prefix, "CEOLv_", PrefType::Int},
    {Match::Prefix, "BoostBackpack_", PrefType::Int},
    {Match::Prefix, "BoostTotalTime_", PrefType::Text},
    {Match::Prefix, "BoostLastTime_", PrefType::Text},
    {Match::Exact, "OfflineDate", PrefType::Text},
    {Match::Exact, "RESET_WORLD_LEVEL", PrefType::Int},
    {Match::Exact, "GAME_TIME", PrefType::Int},
    {Match::Prefix, "MissionDataID_", PrefType::Int},
    {Match::Prefix, "MissionType_", PrefType::Int},
    {Match::Prefix, "MissionReward_", PrefType::Int},
    {Match::Prefix, "MissionTarget_", PrefType::Text},
    {Match::Prefix, "MissionCur_", PrefType::Text},
    {Match::Prefix, "MissionState_", PrefType::Int},
    {Match::Exact, "UnlockFactory", PrefType::Text},
    {Match::Exact, "ReachFloorAny", PrefType::Text},
    {Match::Prefix, "ReachFloorAny_", PrefType::Text},
    {Match::Exact, "ReachFloor", PrefType::Text},
    {Match::Prefix, "ReachFloor_", PrefType::Text},
    {Match::Exact, "OfflineReward", PrefType::Text},
    {Match::Exact, "RateAnswered", PrefType::Int},
    {Match::Exact, "FreeSpinDay", PrefType::Int},
    {Match::Exact, "SpinPending", PrefType::Int},
    {Match::Prefix, "AchievementState_", PrefType::Int},
    {Match::Prefix, "AchievementCurValue_", PrefType::Int},
    {Match::Prefix, "TIP_GUIDE_KEY_", PrefType::Int},
    {Match::Prefix, "SHOW_TIP_GUIDE_KEY_", PrefType::Int},
    {Match::Exact, "UseItemID", PrefType::Int},
    {Match::Prefix, "UnLockItemId", PrefType::Int},
    {Match::Exact, "PLAYER_AD_COUNT", PrefType::Int},
    {Match::Exact, "PLAYER_INTERSTITIAL_AD_COUNT", PrefType::Int},
    {Match::Exact, "AD_IS_FIRST_OPEN", PrefType::Int},
};

bool Matches(const KeyRule& rule, std::string_view key) {
    switch (rule.match) {
        case Match::Exact:
            return key == rule.text;
        case Match::Prefix:
            // The key must be longer than the rule's text, so a bare "Factory_" with no id after
            // it does not match. The suffix case asks the same of "_UpgradeLv".
            return key.size() > rule.text.size() && key.starts_with(rule.text);
        case Match::Suffix:
            return key.size() > rule.text.size() && key.ends_with(rule.text);
    }
    return false;
}

bool IsDigits(std::string_view text) {
    // The empty test is needed because all_of is true for an empty range; without it "Name_" would
    // pass as a line statistic.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The mission statistics per line: "<statistic>_<line id>", the statistic a plain name.
bool IsLineStatistic(std::string_view key) {
    // Cuts at the last underscore, and the part before it may hold letters only. "Merge_12"
    // passes; "Merge_Cat_12" fails on the underscore left in "Merge_Cat", and "_12" fails because
    // its name is empty.
    const size_t cut = key.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || !IsDigits(key.substr(cut + 1))) return false;
    return std::all_of(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(cut),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

std::optional<PrefType> KnownSaveKeyType(std::string_view key) {
    // Order matters where rules overlap: "Factory_3_UpgradeLv" fits both the "Factory_" prefix and
    // the "_UpgradeLv" suffix, and is Text because the prefix stands earlier in the table.
    for (const KeyRule& rule : kRules) {
        if (Matches(rule, key)) return rule.type;
    }
    // Has to come after the table: "CEOLv_12" also has the shape of a line statistic, but its rule
    // makes it an Int.
    if (IsLineStatistic(key)) return PrefType::Text;
    return std::nullopt;
}

// One of the keys is enough, and the search stops at the first one found.
bool LooksPlayed(const std::function<bool(std::string_view key)>& has) {
    for (std::string_view key : {"OfflineDate", "CurLanguage", "AD_IS_FIRST_OPEN"}) {
        if (has(key)) return true;
    }
    return false;
}

// Wraps the map lookup in a lambda and hands it to the overload above, so both share one list of
// keys. The lambda holds `values` by reference, which is enough as it is used only during this
// call.
bool LooksPlayed(const engine::PrefMap& values) {
    return LooksPlayed([&](std::string_view key) { return values.find(key) != values.end(); });
}

}  // namespace catline
