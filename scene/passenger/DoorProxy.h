// DoorProxy: on a door with a trigger volume: the door stands open while a cat is inside it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace catline {

class DoorProxy final : public engine::Component {
    ENGINE_COMPONENT(DoorProxy)
public:
    static constexpr const char* kCatTag = "Cat";

    void Awake() override;
    void OnDisable() override;
    int CatsInside() const { return inside_; }

private:
    void Enter();
    void Exit();

    engine::Animator* animator_ = nullptr;
    int inside_ = 0;
};

}  // namespace catline
