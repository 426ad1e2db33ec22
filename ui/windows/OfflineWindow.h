// OfflineWindow: what the trains earned while the player was away, paid once when it closes:
// as it is, doubled for an advert or tripled for 50 diamonds.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
    ENGINE_COMPONENT(OfflineWindow)
public:
    static constexpr int diamondCost = 50;

    OfflineWindow() = default;
    OfflineWindow(const OfflineWindow& other) : BaseWindowWrapper(other) {}

    // The counted absence in seconds (64-bit), when given: its reward joins what is still
    // waiting (the game adds it before opening the window; scripts may give it here).
    void SetArgs(MsgArgs args) override;
    // The back key does what the close button does: the plain reward is paid.
    void OnBackKey() override { OnCloseClick(); }
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;

    double reward = 0.0;

private:
    // The amount waiting, on the label.
    void Refresh();
    // Pays with the multiple, flies the coins and closes.
    void Collect(int multiple);
    void OnCloseClick();
    void OnAdClick();
    void OnDiamondClick();

    engine::Weak<engine::Button> btnClose;
    engine::Weak<engine::Text> txtCount;
    engine::Weak<engine::Button> btnAD;
    engine::Weak<engine::Button> btnDiamond;
    engine::Weak<engine::Text> txtCost;
    bool paid_ = false;
};

}  // namespace catline
