// TurnstileView: the gate of a station queue; opens after each ticket check and on arrival.
#pragma once

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class TurnstileView {
public:
    // A null object (a queue without "Turnstile") makes every call a no-op.
    explicit TurnstileView(engine::GameObject* go);

    void OpenDoor();
    void CloseDoor();
    void SetClose(bool canClose);

    engine::GameObject* go = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace catline
