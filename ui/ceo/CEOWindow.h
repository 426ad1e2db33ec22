// CEOWindow: hire CEOs at random for diamonds (the first hire is free) and level them up.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/ceo/CEOView.h"

namespace catline {

class CEOWindow : public BaseWindowWrapper<CEOWindow> {
    ENGINE_COMPONENT(CEOWindow)
public:
    // Row pitch of the CEO list (canvas units).
    static constexpr float kRowHeight = 230.0f;
    static constexpr float kRowSpacing = 14.0f;

    CEOWindow() = default;
    CEOWindow(const CEOWindow& other) : BaseWindowWrapper(other) {}

    // A hire or a CEO level the player can pay for now (the HUD's red dot).
    static bool HasAffordableStep();

    engine::Button* btnClose = nullptr;
    engine::GameObject* hire = nullptr;
    engine::Button* btnHire = nullptr;
    engine::Text* txtHireCost = nullptr;
    engine::GameObject* hireGrayGo = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    std::vector<std::unique_ptr<CEOView>> viewList;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void OnHireClick();

private:
    void OnRefresh(MsgArgs) { RefreshList(); }
};

}  // namespace catline
