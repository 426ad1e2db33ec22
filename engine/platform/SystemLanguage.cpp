/*
 * Maps locale names to language numbers and picks the current one. Current returns the override
 * when one is set and otherwise goes through FromEnvironment, which hands a variable's text to
 * FromLocale. That cuts the text down to its lowercase language code and looks it up in a fixed
 * table, except for Chinese, where the rest of the name chooses the variant. The override is the
 * only state kept; the environment is read again on each call.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

// A function-local static is built on first use, so an override may be set even during another
// file's static initialisation.
std::optional<SystemLanguage>& OverrideSlot() {
    static std::optional<SystemLanguage> slot;
    return slot;
}

// Folds only ASCII A to Z, so the result does not depend on the C locale; other bytes pass through
// unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct LanguageName {
    std::string_view code;
    SystemLanguage language;
};

// Searched from the top. Several codes may share a language: "iw" and "in" are the older codes for
// "he" and "id". Chinese has no row because FromLocale handles it first. Keep the count equal to
// the rows: a larger one leaves entries with an empty code and language 0, so "_DE", whose code is
// empty, would read as Afrikaans.
constexpr std::array<LanguageName, 46> kLanguages{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
}};

SystemLanguage ChineseVariant(std::string_view rest) {
    // rest: what follows "zh" up to the codeset, e.g. "_tw", "-hant-hk", "_cn".
    const std::string lower = Lower(rest);
    // The marks are searched for anywhere in the text, so "_TW" and "-Hant-HK" both give
    // ChineseTraditional. Text with none of them, or no text, gives plain Chinese.
    const auto has = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
    if (has("hant") || has("tw") || has("hk") || has("mo")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has("hans") || has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage DeviceLanguage::Current() {
    // Tests whether an override is present, not its value, so an override of Unknown also hides
    // the environment.
    if (OverrideSlot()) return *OverrideSlot();
    return FromEnvironment();
}

void DeviceLanguage::SetOverride(SystemLanguage language) { OverrideSlot() = language; }
void DeviceLanguage::ClearOverride() { OverrideSlot().reset(); }
std::optional<SystemLanguage> DeviceLanguage::Override() { return OverrideSlot(); }

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    // Drop the codeset and modifier: "pt_BR.UTF-8@euro" -> "pt_BR".
    const size_t cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    if (locale.empty()) return SystemLanguage::Unknown;
    // Compared after the cut, so "C.UTF-8" counts too, and before lowercasing, so "c" does not.
    if (locale == "C" || locale == "POSIX") return SystemLanguage::English;
    const size_t sep = locale.find_first_of("_-");
    // Without a separator sep is npos and substr takes the whole text: "de" stays "de", "pt_BR"
    // gives "pt".
    const std::string language = Lower(locale.substr(0, sep));
    if (language == "zh") {
        return ChineseVariant(sep == std::string_view::npos ? std::string_view{}
                                                            : locale.substr(sep));
    }
    for (const auto& entry : kLanguages) {
        if (entry.code == language) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::FromEnvironment() {
    // LANGUAGE is a priority list ("de:en"); the first entry wins.
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr && *list != '\0') {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        // An empty first entry (":de") or an unknown one falls through to the variables below;
        // later entries of the list are not tried.
        if (!first.empty()) {
            const SystemLanguage language = FromLocale(first);
            if (language != SystemLanguage::Unknown) return language;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even when its language is Unknown:
        // LC_ALL=xx hides LANG=de_DE.
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
