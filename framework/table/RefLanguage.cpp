/*
 * Turns a text key into the wording for a language. GetValueParam calls GetValue, which passes the
 * current language to GetValueIn; that finds the row in cacheMap, lets TextFor pick the column and
 * expands written line breaks. The key itself is the fallback, so GetValueIn gives empty text only
 * for an empty key.
 */
#include "framework/table/RefLanguage.h"

#include "framework/lang/LanguageMgr.h"

namespace catline {

RefTable<std::string, RefLanguage> RefLanguage::cacheMap;

void RefLanguage::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Key = GetString("Key");
    CN = GetString("CN");
    DE = GetString("DE");
    ES = GetString("ES");
    FR = GetString("FR");
    ID = GetString("ID");
    IT = GetString("IT");
    JA = GetString("JA");
    KO = GetString("KO");
    PT = GetString("PT");
    RU = GetString("RU");
    TH = GetString("TH");
    TR = GetString("TR");
    VI = GetString("VI");
    ZH_TW = GetString("ZH_TW");
}

// Returns a reference into the row, so it is valid only while the row exists.
const std::string& RefLanguage::TextFor(int32_t languageCode) const {
    switch (languageCode) {
        // Two codes share the CN column; traditional Chinese has its own below.
        case LanguageCode::Chinese:
        case LanguageCode::ChineseSimplified:
            return CN;
        case LanguageCode::ChineseTraditional:
            return ZH_TW;
        case LanguageCode::German:
            return DE;
        case LanguageCode::Spanish:
            return ES;
        case LanguageCode::French:
            return FR;
        case LanguageCode::Indonesian:
            return ID;
        case LanguageCode::Italian:
            return IT;
        case LanguageCode::Japanese:
            return JA;
        case LanguageCode::Korean:
            return KO;
        case LanguageCode::Portuguese:
            return PT;
        case LanguageCode::Russian:
            return RU;
        case LanguageCode::Thai:
            return TH;
        case LanguageCode::Turkish:
            return TR;
        case LanguageCode::Vietnamese:
            return VI;
        default:
            return Key;
    }
}

std::string RefLanguage::GetValueIn(std::string_view key, int32_t languageCode) {
    if (key.empty()) return {};
    const RefLanguage* row = cacheMap.Find(std::string(key));
    if (row == nullptr) return std::string(key);
    const std::string& text = row->TextFor(languageCode);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Turns a backslash followed by n into one line break, so the four characters a\nb become
        // three. The length test keeps a backslash at the end of the text as it is, and other
        // backslash pairs are copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result.push_back('\n');
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    if (result.empty()) return std::string(key);
    return result;
}

std::string RefLanguage::GetValue(std::string_view key) {
    return GetValueIn(key, LanguageMgr::Instance().CurLang());
}

// Arguments go in after line breaks are expanded, so a written \n inside an argument is not turned
// into a break here.
std::string RefLanguage::GetValueParam(std::string_view key, const std::vector<FormatArg>& args) {
    std::string text = GetValue(key);
    if (args.empty()) return text;
    return FormatComposite(text, args);
}

}  // namespace catline
