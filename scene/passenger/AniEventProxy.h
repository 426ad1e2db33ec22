// AniEventProxy: on a cat's "Root": hands the animation events "Drink" and "DrinkOver" of its
// clips to the agent that wears the model.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace catline {

class AniEventProxy final : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(AniEventProxy)
public:
    AniEventProxy() = default;
    // A copy keeps no receiver: the agent of the new model wires its own.
    AniEventProxy(const AniEventProxy& other) : Component(other) {}

    std::function<void()> Drink;
    std::function<void()> DrinkOver;

    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace catline
