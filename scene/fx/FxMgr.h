// FxMgr: floating income texts ("FlyText") and one-shot particle effects ("FxPlay") taken from
// the pool group "Particle" and returned to it two seconds later; also the carriage earning
// text, placed over its carriage.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class FxEarnProxy;

enum class FxType : int32_t {
    Pumpkin = 0,
    Smoke = 1,
    BigSmoke = 2,
    NewAxe = 3,
    Income = 4,
    AttUp = 5,
    Bomb = 6,
};

class FxMgr : public Singleton<FxMgr> {
public:
    static constexpr const char* kGroup = "Particle";
    static constexpr const char* kEarnName = "coinCount";
    // Where a carriage's earning text starts, in the carriage's own frame (above its roof).
    static constexpr float kEarnHeight = 3.2f;
    static constexpr float kEarnSpread = 0.25f;

    void Init() { InitMsg(); }
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    // The pooled effect name of a type; empty outside the table.
    static std::string_view FxName(int type);
    // "+amount" at a world point ("+amount X2" while the boosts multiply by exactly 2).
    FxEarnProxy* FlyText(double amount, engine::Vec3 world);
    // The effect of that type at a world point, playing; null when it has no pooled object.
    engine::GameObject* Play(int type, engine::Vec3 world);
    // A carriage's earning text, over the carriage: its own x within kEarnSpread, at
    // kEarnHeight (a carriage view's ShowEarn).
    FxEarnProxy* ShowEarn(double gain, engine::Transform& carriage);

private:
    void OnFlyText(MsgArgs args);
    void OnFxPlay(MsgArgs args);
    FxEarnProxy* TakeText();
};

}  // namespace catline
