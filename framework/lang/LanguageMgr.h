#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/lang/LanguageTable.h"

namespace catline {

// Chooses the language at start-up, stores the choice and announces changes (LangChange).
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    int32_t CurLang() const { return curLang; }
    // Stores the number under "CurLanguage" and sends LangChange.
    void SetCurLang(int32_t code);

    // Offered languages in list order (filled by Init).
    const std::vector<LanguageEntry>& LanguageDic() const { return languageDic; }

private:
    int32_t curLang = LanguageCode::English;
    std::vector<LanguageEntry> languageDic;
};

}  // namespace catline
