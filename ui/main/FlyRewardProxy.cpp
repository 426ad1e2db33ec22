/*
 * Runs one flying offer as a chain of tweens that move it through PlacePos. Update or a
 * ShowFlyReward message calls Show, which picks the reward and flies it in; RepeMove then
 * schedules itself for hop after hop. The chain ends when Update finds the time is up and
 * RecycleMove flies the offer out to Hide, or earlier on a tap. moveTW, repeTW and coDelay hold
 * the running steps, so StopAnim comes before a new phase. isRecycle marks the flight out, and dir
 * the side the object flies to.
 */
#include "ui/main/FlyRewardProxy.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "ui/main/FlyRewardWindow.h"

namespace catline {
namespace {

// Compares squared lengths, so points closer than 0.00001 units count as equal.
bool SamePoint(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// Catmull-Rom through the points, t in 0..1 spread evenly over the segments.
engine::Vec3 PathPoint(const std::vector<engine::Vec3>& p, float t) {
    if (p.empty()) return {};
    if (p.size() == 1) return p.front();
    const int segments = static_cast<int>(p.size()) - 1;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // Five points make 4 segments: t = 0.6 scales to 2.4, which is segment 2 at u = 0.4. At t = 1
    // the plain index would be 4, one too many, so it is held at 3 and u becomes 1.
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const float u = scaled - static_cast<float>(i);
    const engine::Vec3& p1 = p[i];
    const engine::Vec3& p2 = p[i + 1];
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const engine::Vec3& p0 = i > 0 ? p[i - 1] : p1;
    const engine::Vec3& p3 = i + 2 < static_cast<int>(p.size()) ? p[i + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so the curve passes through the points and its segments
    // join.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

}  // namespace

FlyRewardProxy::FlyRewardProxy(engine::GameObject* root) {
    BindRoot(root);
    btnReward = Get<engine::Button>("Button");
    rewardRect_ = Get<engine::RectTransform>("Button");
    if (engine::Transform* fly = Trans ? Trans->Find("Button/fly") : nullptr) {
        for (engine::Transform* child : fly->children())
            rewardModelList.push_back(&child->gameObject());
    }
    // Shifts spawn, current and listed points together, once, so that RandomPos can still match
    // repePos against the list: (2, 3) becomes (2, 2) in both.
    spawnPos = spawnPos + offsetPos;
    repePos = repePos + offsetPos;
    for (engine::Vec3& point : posList) point = point + offsetPos;
    SetShown(ItemGO, false);
}

// The tween callbacks hold a raw this and must not run after it is gone.
FlyRewardProxy::~FlyRewardProxy() { engine::Tweener::Main().KillTarget(this); }

void FlyRewardProxy::OnOpen() {
    SetShown(ItemGO, false);
    if (btnReward) {
        btnReward->RemoveAllListeners();
        btnReward->AddListener([this] { OnRewardClick(); });
    }
    Send::RegisterMsg(SendType::ShowFlyReward,
                      BroadcastCallBack::Of<&FlyRewardProxy::OnShowFlyReward>(this));
}

void FlyRewardProxy::OnClose() {
    // Stops and hides directly instead of through Hide, so closing sends no HideFlyReward.
    StopAnim();
    SetShown(ItemGO, false);
    if (btnReward) btnReward->RemoveAllListeners();
    Send::UnregisterMsg(SendType::ShowFlyReward,
                        BroadcastCallBack::Of<&FlyRewardProxy::OnShowFlyReward>(this));
}

void FlyRewardProxy::OnShowFlyReward(MsgArgs) {
    isRecycle = false;
    Show();
}

void FlyRewardProxy::Update() {
    // Polled until the offer is visible; from then on IsShown keeps Show from being called again.
    if (BoostMgr::Instance().IsShowFly && !IsShown()) {
        if (moveTW.IsActive() && repeTW.IsActive()) {
            SetShown(ItemGO, true);
        } else {
            Show();
        }
    }
    // The 30 s count from Show and include the 2 s fly-in, so hops start at about 2, 9, 16 and 23
    // s.
    if (IsShown() && !isRecycle &&
        engine::Time::time() - static_cast<double>(startTime) >= REWARD_DISAPPEAR_TIME) {
        // Without this mark the next Update would start the flight out afresh.
        isRecycle = true;
        // Also cancels the pending hop in coDelay, which would otherwise break into the 2 s
        // departure.
        StopAnim();
        RecycleMove();
    }
}

double FlyRewardProxy::RewardIncome() { return FactoryMgr::Instance().FactorysPerSecondIncome; }

void FlyRewardProxy::Show() {
    // Without income there is nothing to offer: the offer is withdrawn (its 60 s wait starts
    // again) instead of flying in, so no tweens pile up while it stays pending.
    if (!(RewardIncome() > 0.0)) {
        // The negated test brings a NaN income here too.
        Hide();
        return;
    }
    // ShowFlyReward can arrive while an offer is in flight, and two sets of tweens would then pull
    // at one position.
    StopAnim();
    RandomPos();
    isRecycle = false;
    PlacePos(spawnPos);
    startTime = static_cast<float>(engine::Time::time());
    // RepeMove flips this before use, so the first hop goes to the mirrored side.
    dir = 1;
    moveTW = engine::Tweener::Main()
                 .To(spawnPos, repePos, 2.0f, [this](const engine::Vec3& v) { PlacePos(v); })
                 .SetEase(engine::Ease::InOutQuad)
                 .SetTarget(this)
                 .OnComplete([this] {
                     moveTW = {};
                     RepeMove();
                 });

    std::vector<FlyRewardType> candidates{FlyRewardType::Coin, FlyRewardType::Boost};
    const FactoryMgr& world = FactoryMgr::Instance();
    if (world.AutoCollect) std::erase(candidates, FlyRewardType::AutoCollect);
    if (world.BoostOpen) std::erase(candidates, FlyRewardType::Boost);
    // Coin is not erased above, so there is an entry to draw; with BoostOpen set it is the only
    // one.
    curRewardType = candidates[ToolMgr::Instance().Range(0, static_cast<int>(candidates.size()))];

    std::string model;
    switch (curRewardType) {
        case FlyRewardType::Coin: {
            const float freeCash = UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash);
            // Fixed at this moment: an income of 2 per second with a freeCash of 0.5 gives 2 * 300
            // * 1.5 = 900, whatever the income does during the flight.
            reward = RewardIncome() * kCoinSeconds * static_cast<double>(1.0f + freeCash);
            model = "Bonus_3";
            break;
        }
        case FlyRewardType::Boost:
            model = "Bonus_2";
            break;
        case FlyRewardType::AutoCollect:
            reward = 0.0;
            model = "Bonus_1";
            break;
        case FlyRewardType::CrewMember:
            break;
    }
    ShowModel(model);
    SetShown(ItemGO, true);
}

void FlyRewardProxy::ShowModel(const std::string& name) {
    for (engine::GameObject* item : rewardModelList) SetShown(item, item->name() == name);
}

void FlyRewardProxy::RandomPos() {
    // Bounded: a list whose points all equal the current one keeps it.
    for (int tries = 0; tries < 64 && !posList.empty(); ++tries) {
        const engine::Vec3& next =
            posList[ToolMgr::Instance().Range(0, static_cast<int>(posList.size()))];
        // Mirroring alone does not move the point whose x is 0, so a repeat of the current point
        // is drawn again.
        if (!SamePoint(next, repePos)) {
            repePos = next;
            return;
        }
    }
}

std::vector<engine::Vec3> FlyRewardProxy::GetMovePath(engine::Vec3 StartVec, engine::Vec3 EndVec,
                                                      int number) {
    if (number < 1) return {};
    std::vector<engine::Vec3> path(static_cast<size_t>(number));
    path[0] = {StartVec.x, StartVec.y * 1.2f, StartVec.z};
    if (number >= 2) {
        // From x = 2 to -2 with 5 points the step is -4 / 5 = -0.8, giving 2, 1.2, 0.4 and -0.4.
        // The fifth point is replaced by EndVec below, so the last stretch is longer.
        const float step = (EndVec.x - StartVec.x) / static_cast<float>(number);
        for (int i = 1; i < number; ++i) {
            // Odd points lie above the base height and even ones below, which makes the zig-zag.
            const float offset = i % 2 == 1 ? ToolMgr::GetRandomFloatInRange(0.05f, 0.15f)
                                            : ToolMgr::GetRandomFloatInRange(-0.15f, -0.05f);
            path[i] = {path[i - 1].x + step, StartVec.y * 1.2f + offset, Z_POS};
        }
    }
    // Overwrites the last zig-zag point, so the flight ends exactly on the target.
    path[number - 1] = EndVec;
    return path;
}

engine::TweenHandle FlyRewardProxy::PathMove(std::vector<engine::Vec3> path, float time) {
    return engine::Tweener::Main()
        .To(0.0f, 1.0f, time,
            [this, path = std::move(path)](float t) { PlacePos(PathPoint(path, t)); })
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(this);
}

void FlyRewardProxy::RepeMove() {
    RandomPos();
    // Flipped on each hop to alternate sides: with dir at -1 the point (2, 2) becomes (-2, 2).
    dir = -dir;
    const engine::Vec3 target{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    repeTW = PathMove(GetMovePath(pos_, target, 5), ANIM_TIME).OnComplete([this] { repeTW = {}; });
    // The next hop starts 7 s after this one, 4 s of flight and 3 s of rest. Killing coDelay is
    // what breaks the chain.
    coDelay = engine::Tweener::Main()
                  .DelayedCall(ANIM_TIME + WAIT_TIME, [this] { RepeMove(); })
                  .SetTarget(this);
}

void FlyRewardProxy::RecycleMove() {
    // Leaves on the side of the last hop: with dir at -1 the exit is x = -4.
    const engine::Vec3 target{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    repeTW = PathMove(GetMovePath(pos_, target, 5), 2.0f).OnComplete([this] {
        repeTW = {};
        Hide();
    });
}

void FlyRewardProxy::StopAnim() {
    moveTW.Kill();
    repeTW.Kill();
    coDelay.Kill();
    moveTW = {};
    repeTW = {};
    coDelay = {};
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopAnim();
    SetShown(ItemGO, false);
}

void FlyRewardProxy::OnRewardClick() {
    // Ends the flight before the window opens; the reward type and amount are untouched by Hide
    // and still valid for the next call.
    Hide();
    FlyRewardWindow::OpenWindow(curRewardType, reward);
}

void FlyRewardProxy::PlacePos(const engine::Vec3& pos) {
    // Kept in world units because the next path starts from here; on the canvas x = 2 becomes
    // 266.8, and the depth is dropped.
    pos_ = pos;
    if (rewardRect_)
        rewardRect_->anchoredPosition = {pos.x * kCanvasPerWorld, pos.y * kCanvasPerWorld};
}

}  // namespace catline
