// TopDataWindow: the currency bar over the station: cash with the game-wide income per second
// under it, diamonds and ad-skip tickets, the shop buttons, settings, the clock, the shop's
// close button (ShowTopClose) and the icons that fly into the bar (ShowFlyCoin).
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "model/currency/CurrencyType.h"

namespace catline {

class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
    ENGINE_COMPONENT(TopDataWindow)
public:
    static constexpr const char* kSpriteCoin = "coin_02";
    static constexpr const char* kSpriteDiamond = "diamond_11";
    static constexpr const char* kSpriteTicket = "Icon_RemoveAD";
    // Fly-in icons: spread radius and size (world units) and how many per ShowFlyCoin default.
    static constexpr float kFlyRadius = 0.75f;
    static constexpr float kFlySize = 1.0f;

    TopDataWindow() = default;
    TopDataWindow(const TopDataWindow& other) : BaseWindowWrapper(other) {}

    engine::Weak<engine::Text> txtCurrency, txtDiamond, txtTicket, txtIncome, txtTime;
    engine::Weak<engine::Image> imgCoin, imgDiamond, imgTicket;
    engine::Weak<engine::Button> btnAddMoney, btnAddDiamond, btnClose, btnSetting;
    engine::GameObject* timeGo = nullptr;
    std::string closeWindowName;

    void InitCtrl() override;
    void InitBtn() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    // The icon a fly-in of this currency flies to (the coin icon for anything else).
    engine::Image* FlyTarget(CurrencyType type) const;

private:
    void Subscribe(bool on);
    void RefreshGold();
    void RefreshDiamond();
    void RefreshTicket();
    void RefreshIncome();
    void OnGoldChange(MsgArgs) { RefreshGold(); }
    void OnDiamondChange(MsgArgs) { RefreshDiamond(); }
    void OnTicketChange(MsgArgs) { RefreshTicket(); }
    void OnNotationChange(MsgArgs);
    void OnShowTopClose(MsgArgs args);
    // The close button for that window (the clock hidden), or none and the clock for "".
    void ShowClose(const std::string& name);
    // While a window claims the close button the bar is drawn just over that window (and its
    // dimming mask), so the button takes taps; afterwards it goes back to its own place.
    void RaiseOver(const std::string& name);
    void OnShowFlyCoin(MsgArgs args);
    void OnRefreshTime(MsgArgs args);
    void OnSetTimeGo(MsgArgs args);
    void OnCloseClick();

    engine::Transform* homeParent_ = nullptr;
    int homeIndex_ = 0;
    double shownIncome_ = -1;
    float incomeTimer_ = 0;
    bool buttonsBound_ = false;
};

}  // namespace catline
