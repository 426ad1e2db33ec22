// FlyRewardProxy: the flying reward offer over the station. When the boost model says an offer
// is due it flies in, hops between three points every 7 s, flies away after 30 s untouched,
// and a tap opens FlyRewardWindow with free cash or a speed boost.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MsgValue.h"
#include "ui/common/HudPanel.h"
#include "ui/main/FlyRewardType.h"

namespace catline {

class FlyRewardProxy : public HudPanel {
public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float Z_POS = 99.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    // The flight plane in world units seen by the interface: ten units cover the interface's
    // height, so x = +-2.8 are the screen edges at 9:16 and the spawn points lie off screen.
    static constexpr float kCanvasPerWorld = 1334.0f / 10.0f;
    // Cash of a Coin offer in seconds of income.
    static constexpr double kCoinSeconds = 300.0;

    explicit FlyRewardProxy(engine::GameObject* root);
    ~FlyRewardProxy();
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    engine::Button* btnReward = nullptr;
    std::vector<engine::GameObject*> rewardModelList;
    engine::Vec3 spawnPos{4, 0, 99};
    engine::Vec3 repePos{2, 3, 99};
    engine::Vec3 offsetPos{0, -1, 0};
    std::vector<engine::Vec3> posList{{2, 3, 99}, {0, 0, 100}, {2, -3, 99}};
    int dir = 1;
    float startTime = 0.0f;
    engine::TweenHandle moveTW;
    engine::TweenHandle repeTW;
    engine::TweenHandle coDelay;
    bool isRecycle = false;
    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;

    void OnOpen();
    void OnClose();
    void Update();

    // `number` points from start to end, zig-zagging at the flight depth.
    static std::vector<engine::Vec3> GetMovePath(engine::Vec3 StartVec, engine::Vec3 EndVec,
                                                 int number);
    // The game-wide income the reward figures are computed from.
    static double RewardIncome();
    // Where the flying object is now (world units of the flight plane).
    engine::Vec3 Position() const { return pos_; }

    void Show();
    void Hide();
    void OnRewardClick();

private:
    void OnShowFlyReward(MsgArgs);
    void RandomPos();
    void RepeMove();
    void RecycleMove();
    void StopAnim();
    void PlacePos(const engine::Vec3& pos);
    // A smooth path tween through `path` over `time` seconds.
    engine::TweenHandle PathMove(std::vector<engine::Vec3> path, float time);
    void ShowModel(const std::string& name);

    engine::RectTransform* rewardRect_ = nullptr;
    engine::Vec3 pos_{};
};

}  // namespace catline
