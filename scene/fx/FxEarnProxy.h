// FxLifeProxy: a pooled effect that goes back to its pool a fixed time after it was shown.
// FxEarnProxy: the floating "+amount" text of an earning, a small panel in the scene that
// rises and fades over its two seconds.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "model/factory/ItemState.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace catline {

class FxLifeProxy : public engine::Behaviour {
    ENGINE_COMPONENT(FxLifeProxy)
public:
    static constexpr float kLifeSeconds = 2.0f;

    ItemState State = ItemState::None;
    float age = 0.0f;

    FxLifeProxy() = default;
    FxLifeProxy(const FxLifeProxy& other) : Behaviour(other) {}
    ~FxLifeProxy() override;

    // Shown now; back in the pool after kLifeSeconds.
    void Begin();
    void Update() override;
    void OnDestroy() override;
    // Effects shown and not yet back in their pool, across the scene.
    static int InUseCount();

protected:
    // Each frame of its life, `t` seconds after Begin.
    virtual void Step(float /*t*/) {}

private:
    void Finish();
};

class FxEarnProxy : public FxLifeProxy {
    ENGINE_COMPONENT(FxEarnProxy)
public:
    // Pixels of panel per world unit is the canvas's business; these are world units.
    static constexpr float kRise = 1.4f;

    engine::Weak<engine::Animator> animEarn;
    engine::Weak<engine::Text> txtEarn;
    // The carriage whose earning it shows (none for a cat's text).
    engine::Weak<engine::GameObject> FloorView;

    FxEarnProxy() = default;
    FxEarnProxy(const FxEarnProxy& other) : FxLifeProxy(other) {}

    // Finds the animator and the label, and makes the object a panel in the scene when its
    // template is a bare one.
    void Awake() override;
    // A carriage's earning: "+amount", and "\nx<multiplier>" while boosts multiply income.
    void SetData(double gain, engine::GameObject* floorView);
    // Another fare of the same moment joins the text's sum.
    void AddGain(double gain);
    double Gain() const { return gain_; }
    // Shows `text` at a world point (the cat's flying text).
    void Show(const std::string& text, engine::Vec3 world);
    const std::string& text() const;

protected:
    void Step(float t) override;

private:
    void SetLabel(const std::string& text);
    void ShowGain();
    engine::Vec3 start_;
    double gain_ = 0.0;
};

}  // namespace catline
