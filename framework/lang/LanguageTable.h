#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace catline {

// Language numbers the game uses (the device's language numbers).
namespace LanguageCode {
inline constexpr int32_t Chinese = static_cast<int32_t>(engine::SystemLanguage::Chinese);
inline constexpr int32_t English = static_cast<int32_t>(engine::SystemLanguage::English);
inline constexpr int32_t French = static_cast<int32_t>(engine::SystemLanguage::French);
inline constexpr int32_t German = static_cast<int32_t>(engine::SystemLanguage::German);
inline constexpr int32_t Indonesian = static_cast<int32_t>(engine::SystemLanguage::Indonesian);
inline constexpr int32_t Italian = static_cast<int32_t>(engine::SystemLanguage::Italian);
inline constexpr int32_t Japanese = static_cast<int32_t>(engine::SystemLanguage::Japanese);
inline constexpr int32_t Korean = static_cast<int32_t>(engine::SystemLanguage::Korean);
inline constexpr int32_t Portuguese = static_cast<int32_t>(engine::SystemLanguage::Portuguese);
inline constexpr int32_t Russian = static_cast<int32_t>(engine::SystemLanguage::Russian);
inline constexpr int32_t Spanish = static_cast<int32_t>(engine::SystemLanguage::Spanish);
inline constexpr int32_t Thai = static_cast<int32_t>(engine::SystemLanguage::Thai);
inline constexpr int32_t Turkish = static_cast<int32_t>(engine::SystemLanguage::Turkish);
inline constexpr int32_t Vietnamese = static_cast<int32_t>(engine::SystemLanguage::Vietnamese);
inline constexpr int32_t ChineseSimplified =
    static_cast<int32_t>(engine::SystemLanguage::ChineseSimplified);
inline constexpr int32_t ChineseTraditional =
    static_cast<int32_t>(engine::SystemLanguage::ChineseTraditional);
}  // namespace LanguageCode

// Save key of the chosen language number.
inline constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";

// An offered language and the name the language list shows for it.
struct LanguageEntry {
    int32_t code;
    std::string_view displayName;
};

// The fifteen offered languages, in the order the language list shows them.
const std::vector<LanguageEntry>& SupportedLanguages();
bool IsSupportedLanguage(int32_t code);

// The language of a start: the stored number as it is, else the device language (unspecified
// Chinese read as simplified), English when that is not offered.
int32_t ChooseStartLanguage();

}  // namespace catline
