/*
 * Connects the settings controls to SettingsMgr, the display and the save transfer. InitCtrl finds
 * the controls and attaches listeners; each listener changes the model first and then calls a
 * refresh method, which reads the state back and redraws. An import takes two steps: the
 * clipboard's save is parsed into pendingImport_ and described in a confirmation panel, and a yes
 * hands it on. HideConfirm drops the document and hides the panel together, so the two stay in
 * step.
 */
#include "ui/windows/SettingWindow.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "framework/bus/Send.h"
#include "framework/save/SaveTransferMgr.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/DateTime.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/Util.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/settings/SettingsMgr.h"
#include "ui/common/HudPanel.h"

namespace catline {

void SettingWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    btnSound = Child<engine::Button>("Root/BG/Layout/BtnBg/btnSound");
    btnMusic = Child<engine::Button>("Root/BG/Layout/BtnBg/btnMusic");
    btnLanguage = Child<engine::Button>("Root/BG/Layout/Language/Button");
    txtBtnLanguage = Child<engine::Text>("Root/BG/Layout/Language/Button/Text");
    btnUnits = Child<engine::Button>("Root/BG/Layout/Notation/btnUnits");
    btnScientific = Child<engine::Button>("Root/BG/Layout/Notation/btnScientific");
    // The listeners capture this reference; it names the manager itself, not a local copy, so it
    // stays usable after InitCtrl returns.
    SettingsMgr& settings = SettingsMgr::Instance();
    if (engine::Button* b = btnClose.get()) b->AddListener([this] { CloseWindow(); });
    if (engine::Button* b = btnSound.get()) {
        b->AddListener([this, &settings] {
            settings.SetOpenSound(!settings.OpenSound());
            RefreshColors();
        });
    }
    if (engine::Button* b = btnMusic.get()) {
        b->AddListener([this, &settings] {
            settings.SetOpenMusic(!settings.OpenMusic());
            RefreshColors();
        });
    }
    if (engine::Button* b = btnLanguage.get()) {
        b->AddListener([] { WindowMgr::Instance().OpenWindow("LanguageWindow"); });
    }
    if (engine::Button* b = btnUnits.get()) {
        b->AddListener([this, &settings] {
            settings.SetNotation(NumberNotation::Units);
            RefreshColors();
        });
    }
    if (engine::Button* b = btnScientific.get()) {
        b->AddListener([this, &settings] {
            settings.SetNotation(NumberNotation::Scientific);
            RefreshColors();
        });
    }
    btnExport = Child<engine::Button>("Root/BG/Layout/Save/btnExport");
    btnImport = Child<engine::Button>("Root/BG/Layout/Save/btnImport");
    // Stays null when the layout has no confirmation panel; OnConfirmImport then does nothing.
    if (engine::Transform* t = transform().Find("Root/Confirm")) confirmGo = &t->gameObject();
    txtConfirmDate = Child<engine::Text>("Root/Confirm/BG/txtDate");
    txtConfirmReplace = Child<engine::Text>("Root/Confirm/BG/txtReplace");
    btnConfirmYes = Child<engine::Button>("Root/Confirm/BG/btnYes");
    btnConfirmNo = Child<engine::Button>("Root/Confirm/BG/btnNo");
    if (engine::Button* b = btnExport.get()) b->AddListener([this] { OnExportClick(); });
    if (engine::Button* b = btnImport.get()) b->AddListener([this] { OnImportClick(); });
    if (engine::Button* b = btnConfirmYes.get()) b->AddListener([this] { OnConfirmImport(); });
    if (engine::Button* b = btnConfirmNo.get()) b->AddListener([this] { HideConfirm(); });
    HideConfirm();
    volume_.Bind(transform());
    btnSmaller = Child<engine::Button>("Root/BG/Layout/Display/btnSmaller");
    btnLarger = Child<engine::Button>("Root/BG/Layout/Display/btnLarger");
    btnFullscreen = Child<engine::Button>("Root/BG/Layout/Screen/btnFullscreen");
    txtScale = Child<engine::Text>("Root/BG/Layout/Display/txtScale");
    // The listeners below copy this lambda, because the local one is gone by the time a button is
    // tapped. The label is redrawn from the value SettingsMgr holds after the change, not from the
    // sum computed here.
    const auto resize = [this, &settings](int32_t step) {
        settings.SetUiScale(settings.UiScale() + step);
        RefreshDisplay();
    };
    if (engine::Button* b = btnSmaller.get()) {
        b->AddListener([resize] { resize(-SettingsMgr::kUiScaleStep); });
    }
    if (engine::Button* b = btnLarger.get()) {
        b->AddListener([resize] { resize(SettingsMgr::kUiScaleStep); });
    }
    if (engine::Button* b = btnFullscreen.get()) {
        b->AddListener([this] {
            engine::Display::SetFullscreen(!engine::Display::Fullscreen());
            RefreshDisplay();
        });
    }
}

void SettingWindow::OnPreOpen() {
    // A question left open last time must not reappear, nor its document stay ready to import.
    HideConfirm();
    volume_.Refresh();
    RefreshLanguage();
    RefreshColors();
    RefreshDisplay();
}

void SettingWindow::Update() {
    // Comparing with the state last drawn keeps the redraw to the frames where full screen really
    // changed.
    if (engine::Display::Fullscreen() != shownFullscreen_) RefreshDisplay();
}

void SettingWindow::RefreshDisplay() {
    // Recorded here, so a change made by the button is not drawn a second time by Update.
    shownFullscreen_ = engine::Display::Fullscreen();
    const int32_t percent = SettingsMgr::Instance().UiScale();
    if (engine::Text* t = txtScale.get()) t->SetText(std::to_string(percent) + "%");
    // Each size button goes dead at its own limit, so a tap cannot ask for a step beyond the
    // range.
    if (engine::Button* b = btnSmaller.get()) b->interactable = percent > SettingsMgr::kMinUiScale;
    if (engine::Button* b = btnLarger.get()) b->interactable = percent < SettingsMgr::kMaxUiScale;
    Paint(btnFullscreen.get(), engine::Display::Fullscreen(), btnBlue, shadowBlue, btnGary,
          shadowGary);
}

void SettingWindow::OnExportClick() {
    MsgTipWindow::ShowTip(SaveTransferMgr::Instance().Export().tip);
}

// Nothing is replaced here: the parsed save is only held and described until the player answers. A
// second tap overwrites the document held before.
void SettingWindow::OnImportClick() {
    pendingImport_ = SaveTransferMgr::Instance().ReadClipboard();
    if (pendingImport_.refusal != SaveExport::Refusal::None) {
        engine::Log::Warning("Save import refused, the save is unchanged: " + pendingImport_.error);
        MsgTipWindow::ShowTip(SaveTransferMgr::RefusalTip(pendingImport_));
        // The refused document is dropped, so nothing of it can reach a later confirmation.
        pendingImport_ = {};
        return;
    }
    Util::SetText(txtConfirmDate.get(), "Exported {0}",
                  {FormatArg(ExportDateText(pendingImport_.exported))});
    // What the import takes away, beside what it brings.
    Util::SetText(txtConfirmReplace.get(), "Cash {0}, line {1} replace cash {2}, line {3}",
                  {FormatArg(ToolMgr::Instance().ACNum(ImportedCash(pendingImport_), false, 3)),
                   FormatArg(std::to_string(ImportedLine(pendingImport_))),
                   FormatArg(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold(), false, 3)),
                   FormatArg(std::to_string(FactoryMgr::Instance().CurFactoryID()))});
    // Shown last, once both labels describe the document now held.
    SetShown(confirmGo, true);
}

void SettingWindow::OnConfirmImport() {
    // A yes counts only while the question is visible; with the panel hidden, pendingImport_ has
    // been emptied.
    if (!confirmGo || !confirmGo->activeSelf()) return;
    // Moved out before HideConfirm, which resets pendingImport_; in the other order Import would
    // receive an empty document.
    const SaveExport::Parsed parsed = std::move(pendingImport_);
    HideConfirm();
    const SaveTransferMgr::Outcome outcome = SaveTransferMgr::Instance().Import(parsed);
    // The tip is shown for success and failure alike. After a failure the window stays open, with
    // the question already gone.
    MsgTipWindow::ShowTip(outcome.tip);
    // The game restarts on the new save at the end of this frame.
    if (outcome.ok) CloseWindow();
}

// Works for the confirmation text only; the import itself does not use this figure.
double SettingWindow::ImportedCash(const SaveExport::Parsed& parsed) {
    const auto it = parsed.values.find(std::string_view("Gold"));
    // The cash is expected as text. A missing key or a value of another type counts as 0.
    if (it == parsed.values.end() || !std::holds_alternative<std::string>(it->second)) return 0.0;
    // Reads the leading number and ignores what follows: "1.5e6" gives 1500000, and text that
    // starts with no number gives 0.
    const double cash = std::strtod(std::get<std::string>(it->second).c_str(), nullptr);
    // Text such as "inf", "nan" or "1e999" parses to a value that is not finite, which would make
    // no sense in the question, so it becomes 0.
    return std::isfinite(cash) ? cash : 0.0;
}

int SettingWindow::ImportedLine(const SaveExport::Parsed& parsed) {
    const auto it = parsed.values.find(FactoryMgr::CURRENT_FACTORY_ID_KEY);
    if (it == parsed.values.end() || !std::holds_alternative<int32_t>(it->second)) return 1;
    return std::get<int32_t>(it->second);
}

std::string SettingWindow::ExportDateText(int64_t unixSeconds) {
    // DateTime is given milliseconds, hence the factor. 1767623400 becomes "2026-01-05 14:30 UTC";
    // seconds are dropped, so 1767623459 gives the same text.
    const CivilTime t = DateTime{unixSeconds * 1000}.ToCivil();
    char text[40];
    // The size limit makes snprintf cut an overlong date instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

// The common end of every question: on no, on yes, and before each opening. Anyone who still needs
// the document must take it first.
void SettingWindow::HideConfirm() {
    pendingImport_ = {};
    SetShown(confirmGo, false);
}

void SettingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LangChange,
                      BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

// Mirrors InitMsg: a message registered there needs its matching removal here.
void SettingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LangChange,
                        BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

// Runs on opening and on each LangChange, so the button follows a choice made in LanguageWindow
// while this window is open.
void SettingWindow::RefreshLanguage() {
    if (engine::Text* t = txtBtnLanguage.get()) {
        t->SetText(SettingsMgr::Instance().GetLanguageDesc(SettingsMgr::CurLang()));
    }
}

// Colours a two-layer button for its on or off state. A null button or a missing layer is skipped,
// so a layout without one of them still works.
void SettingWindow::Paint(engine::Button* button, bool on, const char* face, const char* shadow,
                          const char* offFace, const char* offShadow) {
    if (!button) return;
    const ToolMgr& tools = ToolMgr::Instance();
    // The button's own image is the drop shadow; its child "Face" sits on it.
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
        image->color = tools.HexToColor(on ? shadow : offShadow);
    }
    if (engine::Transform* f = button->transform().Find("Face")) {
        if (auto* image = f->gameObject().GetComponent<engine::Image>()) {
            image->color = tools.HexToColor(on ? face : offFace);
        }
    }
}

void SettingWindow::RefreshColors() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    Paint(btnSound.get(), settings.OpenSound(), btnBlue, shadowBlue, btnGary, shadowGary);
    Paint(btnMusic.get(), settings.OpenMusic(), btnBlue, shadowBlue, btnGary, shadowGary);
    const bool units = settings.Notation() == NumberNotation::Units;
    // The notation buttons pass one colour for both layers, so they look flat. Both are painted
    // from the same flag, with opposite sense, so exactly one is highlighted.
    Paint(btnUnits.get(), units, btnChosen, btnChosen, btnOther, btnOther);
    Paint(btnScientific.get(), !units, btnChosen, btnChosen, btnOther, btnOther);
}

}  // namespace catline
