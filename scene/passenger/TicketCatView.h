// TicketCatView: the ticket inspector of a station queue: while no crew member is hired it
// dozes by the turnstile (its sleep and aura effects on, a tap offers the crew member); while
// one works it stands at the check, awake.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderInput.h"
#include "framework/bus/MsgValue.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace catline {

class TicketCatView final : public engine::Component, public engine::ColliderPointerHandler {
    ENGINE_COMPONENT(TicketCatView)
public:
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kTurnTime = 0.5f;
    static constexpr const char* kWindow = "CrewMemberWindow";

    TicketCatView() = default;
    // A copy starts unbound: it looks its parts up on its own object.
    TicketCatView(const TicketCatView& other) : Component(other), ColliderPointerHandler(other) {}
    ~TicketCatView() override;

    void Awake() override;
    // Shown: takes the crew member's state at once, and follows it while shown.
    void OnEnable() override;
    void OnDisable() override;
    void OnCrewMemberOpen(MsgArgs args);
    // A tap released on the inspector: the crew member window, when it can be offered.
    void OnColliderClick(const engine::ColliderPointerEvent& event) override;

    bool Working() const { return working_; }

    engine::ParticleSystem* sleepFx = nullptr;
    engine::ParticleSystem* workFx = nullptr;
    engine::Transform* idlePos = nullptr;
    engine::Transform* workPos = nullptr;

private:
    void Bind();
    void Go(engine::Transform* target, engine::Vec3 euler);
    void Register(bool on);

    engine::Animator* animator_ = nullptr;
    bool working_ = false;
    bool registered_ = false;
    bool bound_ = false;
};

}  // namespace catline
