// RateWindow: asks once whether the player enjoys the game; yes opens the store's rating flow.
// Either answer is stored, so the question never comes back.
#pragma once

#include "engine/ui/Button.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class RateWindow : public BaseWindowWrapper<RateWindow> {
    ENGINE_COMPONENT(RateWindow)
public:
    RateWindow() = default;
    RateWindow(const RateWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    // Closing it any other way (the back key) counts as "No".
    void OnPreClose() override;

    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

private:
    void Answer(bool yes);
};

}  // namespace catline
