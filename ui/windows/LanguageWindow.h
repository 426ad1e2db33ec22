// LanguageWindow: one button per offered language, the current one marked; a tap switches the
// game's language and closes the window.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

// One language button of the list.
struct LangBtnView {
    engine::GameObject* go = nullptr;
    int32_t lang = 0;
    engine::Button* button = nullptr;
    engine::Text* txtDesc = nullptr;
};

class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
    ENGINE_COMPONENT(LanguageWindow)
public:
    static constexpr const char* kCurrentColor = "#F6A53B";
    static constexpr const char* kOtherColor = "#4A5878";

    LanguageWindow() = default;
    LanguageWindow(const LanguageWindow& other) : BaseWindowWrapper(other) {}

    engine::Weak<engine::Button> btnClose;
    std::vector<LangBtnView> btnViewList;

    void InitCtrl() override;
    void OnPreOpen() override;

private:
    void OnLanguageClick(int32_t lang);
    void MarkCurrent();
};

}  // namespace catline
