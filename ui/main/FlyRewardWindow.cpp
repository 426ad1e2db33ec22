/*
 * Offers one reward at a time, paid out once the rewarded request behind it succeeds. Filling the
 * window for a reward type picks the texts, the icon, the advert kind and the one collect button
 * to show. A tap on that button starts the request, and its success callback grants the type and
 * amount that the filling stored. An offer number ties the steps together: it changes with each
 * filling and each grant, so a request counts only for the offer it was made for.
 */
#include "ui/main/FlyRewardWindow.h"

#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "model/currency/CurrencyMgr.h"
#include "model/currency/CurrencyType.h"
#include "ui/common/FlyCoins.h"
#include "ui/common/HudPanel.h"
#include "ui/common/RewardRequest.h"

namespace catline {

void FlyRewardWindow::OpenWindow(FlyRewardType _type, double _reward) {
    FlyRewardWindow* window = Instance();
    if (!window) return;
    // Filled before the manager opens it, so the window does not come up with the texts and button
    // of the previous offer.
    window->Fill(_type, _reward);
    WindowMgr::Instance().OpenWindow(kTypeName);
}

void FlyRewardWindow::InitCtrl() {
    bg = Child<engine::RectTransform>("Root/BG");
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    txtTitle = Child<engine::Text>("Root/BG/title");
    imgIcon = Child<engine::Image>("Root/BG/BG/imgIcon");
    txtDesc = Child<engine::Text>("Root/BG/Text (1)");
    txtReward = Child<engine::Text>("Root/BG/BG/txtCount");
    btnCollect = Child<engine::Button>("Root/BG/btnCollect");
    btnBoost = Child<engine::Button>("Root/BG/btnBoost");
    btnAutoCollect = Child<engine::Button>("Root/BG/btnAutoCollect");
    InitBtn();
}

void FlyRewardWindow::InitBtn() {
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    // The three buttons share one handler; what is granted depends on curRewardType, not on which
    // button was tapped.
    for (engine::Button* button : {btnCollect, btnBoost, btnAutoCollect}) {
        if (button) button->AddListener([this] { OnRewardBtn(); });
    }
}

void FlyRewardWindow::Fill(FlyRewardType type, double amount) {
    // From here on, requests made for an earlier filling fail their offer check.
    ++offerId_;
    curRewardType = type;
    reward = amount;
    const bool coin = type == FlyRewardType::Coin;
    // Cash shows its amount and the other types a description, so just one of the two texts is
    // visible.
    SetShown(txtReward ? &txtReward->gameObject() : nullptr, coin);
    SetShown(txtDesc ? &txtDesc->gameObject() : nullptr, !coin);
    engine::Button* visible = nullptr;
    switch (type) {
        case FlyRewardType::Coin:
            adType = AdType::fly_coin;
            Util::SetText(txtTitle, "Free Cash");
            if (txtReward) txtReward->SetText(ToolMgr::Instance().ACNum(reward));
            Util::SetSprite(imgIcon, "coin_34");
            visible = btnCollect;
            break;
        case FlyRewardType::AutoCollect:
            adType = AdType::fly_collect;
            Util::SetText(txtTitle, "Auto Collect");
            Util::SetText(txtDesc, "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!");
            Util::SetSprite(imgIcon, "Bonus_5B");
            visible = btnAutoCollect;
            break;
        case FlyRewardType::Boost:
            adType = AdType::fly_boost;
            Util::SetText(txtTitle, "Speed Up");
            Util::SetText(txtDesc, "SPEED UP YOUR TRAIN FOR 3 MIN!");
            Util::SetSprite(imgIcon, "energy");
            visible = btnBoost;
            break;
        case FlyRewardType::CrewMember:
            // Not an offer of the flying reward: nothing to take.
            adType = AdType::None;
            // visible stays null, so the loop below hides all three buttons, and OnRewardBtn
            // returns at once on AdType::None.
            break;
    }
    for (engine::Button* button : {btnCollect, btnBoost, btnAutoCollect}) {
        SetShown(button ? &button->gameObject() : nullptr, button == visible);
    }
}

void FlyRewardWindow::OnPreOpen() {
    if (!bg) return;
    engine::Transform* t = &bg->transform();
    // Set to zero before the tween's first step, or the panel could show at full size for a moment
    // before it grows.
    t->localScale = {0, 0, 0};
    // The panel's own tween: the window's open animation ends every tween aimed at the window.
    engine::Tweener& tweens = engine::Tweener::Main();
    // Ends a tween left from a previous opening, which would otherwise write the same scale.
    tweens.KillTarget(t);
    tweens.To(0.0f, 1.0f, 0.3f,
              [t](float v) {
                  t->localScale = {v, v, v};
              })
        .SetUpdate(true)
        .SetTarget(t)
        .SetLink(bg->gameObject().LifeToken());
    // OnClose sends the matching true.
    Send::SendMsg(SendType::SetTimeGo, {false});
}

void FlyRewardWindow::OnClose() {
    Send::SendMsg(SendType::SetTimeGo, {true});
    BaseWindowWrapper::OnClose();
}

void FlyRewardWindow::OnRewardBtn() {
    if (adType == AdType::None) return;
    engine::Weak<FlyRewardWindow> self(this);
    // The number is copied at the tap. If offer 4 is requested and the window is then refilled,
    // offerId_ is 5 and the check 5 == 4 turns the request down.
    const int64_t offer = offerId_;
    RequestReward(
        adType, "FlyRewardWindow",
        [self, offer] {
            FlyRewardWindow* window = self.get();
            // A watched advert pays its offer even if the window closed meanwhile.
            return window && window->offerId_ == offer;
        },
        [self] {
            if (FlyRewardWindow* window = self.get()) window->GrantReward();
        });
}

void FlyRewardWindow::GrantReward() {
    // Once per offer, whatever reports arrive later.
    ++offerId_;
    SoundMgr::Instance().PlaySound(sounds::Coin);
    switch (curRewardType) {
        case FlyRewardType::Coin:
            // The balance changes here; the message only starts the coin flight, which has
            // kFlyCoinCount icons (15) whatever the amount.
            CurrencyMgr::Instance().AddCoin(reward);
            Send::SendMsg(SendType::ShowFlyCoin,
                          {CurrencyType::Cash, FlyStartOf(gameObject()), kFlyCoinCount});
            break;
        case FlyRewardType::AutoCollect:
            // Collection and boost are not applied here: the message hands them on to whoever
            // listens.
            Send::SendMsg(SendType::OpenAutoCollect);
            break;
        case FlyRewardType::Boost:
            Send::SendMsg(SendType::OpenBoost);
            break;
        case FlyRewardType::CrewMember:
            break;
    }
    CloseWindow();
}

}  // namespace catline
