#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/table/RefBase.h"
#include "framework/table/RefTable.h"
#include "framework/tools/Format.h"

namespace catline {

// One translated text: the key (also the English text) and one column per language.
class RefLanguage : public RefBase {
public:
    static constexpr std::string_view kClassName = "RefLanguage";
    static RefTable<std::string, RefLanguage> cacheMap;

    std::string Key;
    std::string CN;
    std::string DE;
    std::string ES;
    std::string FR;
    std::string ID;
    std::string IT;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string RU;
    std::string TH;
    std::string TR;
    std::string VI;
    std::string ZH_TW;

    // The column shown for a language code; codes without their own column read Key.
    const std::string& TextFor(int32_t languageCode) const;

    // The text of `key` in the current language; the key itself when there is no row or the
    // translation is empty. "\n" written in the table becomes a line break.
    static std::string GetValue(std::string_view key);
    static std::string GetValueIn(std::string_view key, int32_t languageCode);
    // GetValue with {0}, {1}, ... filled; without arguments the text stays as written.
    static std::string GetValueParam(std::string_view key, const std::vector<FormatArg>& args);

    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const RowView& value, int lineNumber) override;
    std::string_view GetTypeName() const override { return kClassName; }
};

}  // namespace catline
