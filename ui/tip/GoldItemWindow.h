// GoldItemWindow: the treasure chest: sold at once for a larger amount of cash, then an
// interstitial advert is asked for.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/tip/TipGiftInfo.h"

namespace catline {

class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
    ENGINE_COMPONENT(GoldItemWindow)
public:
    GoldItemWindow() = default;
    GoldItemWindow(const GoldItemWindow& other) : BaseWindowWrapper(other) {}

    // Draws the chest's amount for that line and opens; without a tip logs and opens nothing.
    void OpenWindow(TipGiftInfo* info, int factoryID = 0);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    // Selling is the chest's only way out: the back key sells it as its button does.
    void OnBackKey() override { OnSellClick(); }

    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0.0;

private:
    void OnSellClick();

    engine::Weak<engine::Button> btnSell;
    engine::Weak<engine::Text> txtTitle;
    engine::Weak<engine::Text> txtDesc;
    engine::Weak<engine::Text> txtCount;
    engine::Weak<engine::Image> imgIcon;
    bool paid_ = false;
};

}  // namespace catline
