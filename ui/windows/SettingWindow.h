// SettingWindow: sound and music switches, the language (opens LanguageWindow) and the number
// notation (unit suffixes or scientific), all stored as they change; the save's export (to the
// clipboard and a file) and import (from the clipboard, after a confirmation); the interface
// size (80% to 150%) and the full-screen switch; the sound and music volumes.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveExport.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/windows/VolumeSliders.h"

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
    engine::Weak<engine::Button> btnExport, btnImport, btnConfirmYes, btnConfirmNo;
    engine::GameObject* confirmGo = nullptr;
    engine::Weak<engine::Text> txtConfirmDate;
    engine::Weak<engine::Text> txtConfirmReplace;  // what the import replaces
    engine::Weak<engine::Button> btnSmaller, btnLarger, btnFullscreen;
    engine::Weak<engine::Text> txtScale;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshColors();
    // The interface size's figure and the full-screen switch's colour.
    void RefreshDisplay();
    // Full screen may change by its keys while the window is open: the switch follows.
    void Update() override;

    void OnExportClick();
    // Checks the clipboard's save and asks before it replaces the current one.
    void OnImportClick();
    void OnConfirmImport();
    void HideConfirm();
    // "2026-01-05 14:30 UTC": when an export was taken, for the question before an import.
    static std::string ExportDateText(int64_t unixSeconds);
    // The imported save's cash and current line (0 and 1 when it holds none).
    static double ImportedCash(const SaveExport::Parsed& parsed);
    static int ImportedLine(const SaveExport::Parsed& parsed);

private:
    void OnLangChange(MsgArgs) { RefreshLanguage(); }
    void RefreshLanguage();
    VolumeSliders volume_;
    // The checked document waiting for the player's yes.
    SaveExport::Parsed pendingImport_;
    bool shownFullscreen_ = false;
    static void Paint(engine::Button* button, bool on, const char* face, const char* shadow,
                      const char* offFace, const char* offShadow);
};

}  // namespace catline
