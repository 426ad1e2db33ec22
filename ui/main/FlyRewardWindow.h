// FlyRewardWindow: the offer of the flying reward: free cash, a speed boost or automatic
// collection, granted after a rewarded advert (or an ad-skip ticket).
#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"
#include "services/ads/AdType.h"
#include "ui/main/FlyRewardType.h"

namespace catline {

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
    ENGINE_COMPONENT(FlyRewardWindow)
public:
    // Fly-in coins of a cash reward.
    static constexpr int kFlyCoinCount = 15;

    FlyRewardWindow() = default;
    FlyRewardWindow(const FlyRewardWindow& other) : BaseWindowWrapper(other) {}

    // Fills the window for the offer and opens it.
    static void OpenWindow(FlyRewardType _type, double _reward = 0.0);

    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    AdType adType = AdType::None;

    void InitCtrl() override;
    void InitBtn() override;
    void OnPreOpen() override;
    void OnClose() override;

    // What the advert's success grants for the offer on show.
    void GrantReward();

private:
    void Fill(FlyRewardType type, double amount);
    void OnRewardBtn();

    engine::RectTransform* bg = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnBoost = nullptr;
    engine::Button* btnAutoCollect = nullptr;
    // Each filling is a new offer: a late reward of an earlier one grants nothing.
    int64_t offerId_ = 0;
};

}  // namespace catline
