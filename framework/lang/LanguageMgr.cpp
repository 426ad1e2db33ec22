/*
 * Fills the language list and sets the start language through SetCurLang, so start-up also stores
 * the number and sends LangChange.
 */
#include "framework/lang/LanguageMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace catline {

void LanguageMgr::Init() {
    languageDic = SupportedLanguages();
    SetCurLang(ChooseStartLanguage());
    InitMsg();
}

void LanguageMgr::SetCurLang(int32_t code) {
    // Set before the send, so a handler that reads CurLang gets the new number.
    curLang = code;
    LocalSave::SetInt(CUR_LANGUAGE_KEY, code);
    Send::SendMsg(SendType::LangChange);
}

}  // namespace catline
