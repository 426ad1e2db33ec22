/*
 * Keeps the offered languages in one list and picks the start language from the save or the
 * device; a new entry in the list also makes that device language pass the check at start.
 */
#include "framework/lang/LanguageTable.h"

#include "framework/save/LocalSave.h"

namespace catline {

const std::vector<LanguageEntry>& SupportedLanguages() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<LanguageEntry> languages = {
        {LanguageCode::English, "English"},
        {LanguageCode::ChineseSimplified, "简体中文"},
        {LanguageCode::ChineseTraditional, "繁體中文"},
        {LanguageCode::German, "Deutsch"},
        {LanguageCode::Spanish, "Español"},
        {LanguageCode::French, "Français"},
        {LanguageCode::Indonesian, "Bahasa Indonesia"},
        {LanguageCode::Italian, "Italiano"},
        {LanguageCode::Japanese, "日本語"},
        {LanguageCode::Korean, "한국어"},
        {LanguageCode::Portuguese, "Português"},
        {LanguageCode::Russian, "Русский"},
        {LanguageCode::Thai, "ไทย"},
        {LanguageCode::Turkish, "Türkçe"},
        {LanguageCode::Vietnamese, "Tiếng Việt"},
    };
    return languages;
}

bool IsSupportedLanguage(int32_t code) {
    for (const LanguageEntry& entry : SupportedLanguages()) {
        if (entry.code == code) return true;
    }
    return false;
}

int32_t ChooseStartLanguage() {
    // A stored number returns here, before the support check, so even one without a list entry
    // reaches the caller.
    if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
        return LocalSave::GetInt(CUR_LANGUAGE_KEY, LanguageCode::English);
    }
    int32_t code = static_cast<int32_t>(engine::DeviceLanguage::Current());
    // Must come before the check below: plain Chinese has no list entry and would otherwise end up
    // as English.
    if (code == LanguageCode::Chinese) code = LanguageCode::ChineseSimplified;
    if (!IsSupportedLanguage(code)) code = LanguageCode::English;
    return code;
}

}  // namespace catline
