/*
 * Clones a template button from the layout for each supported language and marks the one in use.
 * InitCtrl fills btnViewList, and OnPreOpen then goes through that list through MarkCurrent to set
 * colour and check mark. A tap stores the language and closes the window, so the marks are brought
 * up to date at the next opening, not at the tap.
 */
#include "ui/windows/LanguageWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "framework/tools/ToolMgr.h"
#include "model/settings/SettingsMgr.h"

namespace catline {

void LanguageWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    if (engine::Button* b = btnClose.get()) b->AddListener([this] { CloseWindow(); });
    engine::Transform* templ = transform().Find("Root/BG/Bg/Layout/Button");
    if (!templ) return;
    // The template stays in the layout as a hidden pattern; the clones are switched on one by one
    // once they are filled.
    templ->gameObject().SetActive(false);
    engine::Transform* parent = templ->parent();
    SettingsMgr& settings = SettingsMgr::Instance();
    for (const LanguageEntry& entry : SupportedLanguages()) {
        std::unique_ptr<engine::GameObject> clone = templ->gameObject().CloneDetached();
        clone->SetName("Lang_" + std::to_string(entry.code));
        engine::GameObject& go = parent->gameObject().AddChild(std::move(clone));
        LangBtnView view;
        view.go = &go;
        view.lang = entry.code;
        view.button = go.GetComponent<engine::Button>();
        if (engine::Transform* t = go.transform().Find("Text")) {
            view.txtDesc = t->gameObject().GetComponent<engine::Text>();
        }
        if (view.txtDesc) view.txtDesc->SetText(settings.GetLanguageDesc(entry.code));
        const int32_t lang = entry.code;
        // The code is captured by value, so the listener does not depend on the loop's entry.
        if (view.button) view.button->AddListener([this, lang] { OnLanguageClick(lang); });
        go.SetActive(true);
        btnViewList.push_back(view);
    }
}

void LanguageWindow::OnPreOpen() { MarkCurrent(); }

void LanguageWindow::MarkCurrent() {
    const ToolMgr& tools = ToolMgr::Instance();
    for (const LangBtnView& view : btnViewList) {
        const bool current = view.lang == SettingsMgr::CurLang();
        if (auto* image = view.go->GetComponent<engine::Image>()) {
            image->color = tools.HexToColor(current ? kCurrentColor : kOtherColor);
        }
        // The check mark is optional: a button without a "Check" child shows its state by colour
        // alone.
        if (engine::Transform* mark = view.go->transform().Find("Check")) {
            mark->gameObject().SetActive(current);
        }
    }
}

void LanguageWindow::OnLanguageClick(int32_t lang) {
    SettingsMgr::SetCurLang(lang);
    CloseWindow();
}

}  // namespace catline
