// SystemLanguage: the device's language as a fixed language number, read from the environment
// on Linux (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or pinned by an override (command line, tests).
// Depends on nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Language numbers as the game stores them.
enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,  // no variant given
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// Where the device language comes from.
class DeviceLanguage {
public:
    // The override when set, else the environment.
    static SystemLanguage Current();
    static void SetOverride(SystemLanguage language);
    static void ClearOverride();
    static std::optional<SystemLanguage> Override();

    // "de", "de_DE.UTF-8", "zh-TW", "zh_Hans", "pt_BR@euro"; Unknown for anything else.
    // "C" and "POSIX" read as English.
    static SystemLanguage FromLocale(std::string_view locale);
    // The language named by the environment variables in their order of precedence.
    static SystemLanguage FromEnvironment();
};

}  // namespace engine
