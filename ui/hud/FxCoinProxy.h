// FxCoinProxy: one icon of a reward fly-in: it bursts out from where the reward was earned to
// a random point around it, then flies into its balance on the currency bar and goes back to
// the pool. Positions are canvas units of the system canvas it is parented to.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace catline {

class FxCoinProxy : public engine::Component {
    ENGINE_COMPONENT(FxCoinProxy)
public:
    engine::Vec3 spawnPos, flyPos, targetPos;
    engine::TweenHandle tweener;
    bool canCollect = false;
    // World units per second towards the bar.
    float speed = 5.0f;

    FxCoinProxy() = default;
    FxCoinProxy(const FxCoinProxy& other) : Component(other), speed(other.speed) {}
    ~FxCoinProxy() override;

    // Finds the icon, shows the sprite, shows the object.
    void SetData(const std::string& spriteName);
    // Starts at `start`, bursts `radius` (world units) away at a random angle, then flies to
    // `target`; scaled to `size`.
    void Spawn(engine::Vec3 start, engine::Vec3 target, float radius, float size);
    void Collect();

private:
    void MoveTo(engine::Vec3 to, float seconds, bool collectAfter);
    engine::RectTransform* Rect();
};

}  // namespace catline
