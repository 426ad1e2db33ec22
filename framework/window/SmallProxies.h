// The small components the layouts put on interface and scene objects: ScaleProxy (pops the
// object in whenever it is shown), RotateProxy (spins it at a steady speed) and BtnColorProxy
// (colours a button and its drop shadow for usable or locked).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}

namespace catline {

// Each time the object is shown: scale 0, wait delayTime, grow to `scale` and settle at 1,
// Time seconds in all, on the tween clock.
class ScaleProxy : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleProxy)
public:
    float scale = 1.2f;
    float delayTime = 1.2f;
    float Time = 1.0f;
    engine::TweenHandle tween;

    ScaleProxy() = default;
    ScaleProxy(const ScaleProxy& other)
        : Behaviour(other), scale(other.scale), delayTime(other.delayTime), Time(other.Time) {}
    ~ScaleProxy() override;

    void OnEnable() override;
    void OnDisable() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void Grow();
};

// Adds speed x frame time (degrees per second about each axis) to the rotation every frame.
class RotateProxy : public engine::Behaviour {
    ENGINE_COMPONENT(RotateProxy)
public:
    engine::Vec3 speed{};

    void Update() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    engine::Vec3 angles_{};
    bool started_ = false;
};

// Tints the button's image and its drop shadow (the child "shadow") by whether it can be used.
class BtnColorProxy : public engine::Component {
    ENGINE_COMPONENT(BtnColorProxy)
public:
    engine::Color colorUse = engine::Color::White();
    engine::Color colorUseshadow{0.6f, 0.6f, 0.6f, 1};
    engine::Color colorLock{0.66f, 0.66f, 0.66f, 1};
    engine::Color colorLockShadow{0.38f, 0.38f, 0.38f, 1};
    bool isCanClick = true;

    BtnColorProxy() = default;
    BtnColorProxy(const BtnColorProxy& other)
        : Component(other),
          colorUse(other.colorUse),
          colorUseshadow(other.colorUseshadow),
          colorLock(other.colorLock),
          colorLockShadow(other.colorLockShadow),
          isCanClick(other.isCanClick) {}

    void Awake() override { Find(); }
    void SetColor(bool canClick);
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void Find();
    engine::Weak<engine::Image> image_;
    engine::Weak<engine::Image> shadow_;
};

}  // namespace catline
