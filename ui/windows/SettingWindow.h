// SettingWindow: sound and music switches, the language (opens LanguageWindow) and the number
// notation (unit suffixes or scientific), all stored as they change.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
    ENGINE_COMPONENT(SettingWindow)
public:
    static constexpr const char* btnBlue = "#58C3FF";
    static constexpr const char* shadowBlue = "#3990C0";
    static constexpr const char* btnGary = "#A6A6A6";
    static constexpr const char* shadowGary = "#606060";
    // The notation buttons: the chosen one in the highlight colour.
    static constexpr const char* btnChosen = "#F6A53B";
    static constexpr const char* btnOther = "#4A5878";

    SettingWindow() = default;
    SettingWindow(const SettingWindow& other) : BaseWindowWrapper(other) {}

    engine::Weak<engine::Button> btnClose, btnSound, btnMusic, btnLanguage, btnUnits, btnScientific;
    engine::Weak<engine::Text> txtBtnLanguage;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshColors();

private:
    void OnLangChange(MsgArgs) { RefreshLanguage(); }
    void RefreshLanguage();
    static void Paint(engine::Button* button, bool on, const char* face, const char* shadow,
                      const char* offFace, const char* offShadow);
};

}  // namespace catline
