/*
 * Walks an object to a point, by navigation agent where one can take the order and otherwise in a
 * straight line. MoveTo_Nav chooses the way and records it in byAgent_; Step moves only the
 * straight walks, while the agent reports its own arrival. Both ways end in Arrive, which resets
 * the state and then calls OnReach.
 */
#include "scene/passenger/CatMoveProxy.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/resources/Fields.h"
#include "engine/tween/TransformTween.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

void CatMoveProxy::MoveTo_Nav(engine::Vec3 world) {
    // Ends the walk in progress first, without calling OnReach for it.
    ClearMoveData();
    if (!looked_) {
        looked_ = true;
        agent_ = gameObject().GetComponent<engine::NavAgent>();
        if (agent_) {
            agent_->onArrived = [this] {
                // An arrival reported after the walk was cleared, or during a straight walk, is
                // ignored.
                if (byAgent_ && moveType == MoveType::Nav) Arrive();
            };
        }
        if (engine::Transform* t = transform().Find("Trail")) {
            trail_ = t->gameObject().GetComponent<engine::TrailRenderer>();
        }
    }
    engine::Transform& self = transform();
    // The target takes the object's own height, so only x and z matter.
    world.y = self.position().y;
    moveType = MoveType::Nav;
    byAgent_ = false;
    if (agent_ && agent_->Surface()) {
        agent_->SetEnabled(true);
        agent_->speed = Speed;
        agent_->Resume();
        byAgent_ = agent_->SetDestination(world);
        if (!byAgent_) agent_->SetEnabled(false);
    }
    if (!byAgent_) {
        // No walkable surface here: walk straight, so every walk still ends.
        const engine::Transform* parent = self.parent();
        // Kept in the parent's frame, so the target moves along when the parent does.
        targetLocal_ = parent ? parent->InverseTransformPoint(world) : world;
    }
    RefreshTrail();
}

void CatMoveProxy::Step(float dt) {
    if (moveType != MoveType::Nav || byAgent_) return;
    engine::Transform& self = transform();
    engine::Vec3 delta = targetLocal_ - self.localPosition;
    delta.y = 0.0f;
    const float dist = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    const float step = Speed * dt;
    // Snaps to the target when this step would reach or pass it. At Speed 2 and dt 0.1 the step is
    // 0.2: from 1.0 away it covers a fifth of the way, from 0.15 away it lands.
    if (dist <= kArrive || step >= dist) {
        self.localPosition.x = targetLocal_.x;
        self.localPosition.z = targetLocal_.z;
        Arrive();
        return;
    }
    self.localPosition = self.localPosition + delta * (step / dist);
    self.localRotation = engine::LookRotation(delta);
}

void CatMoveProxy::Arrive() {
    // The state is reset before the callback, so OnReach can start the next walk without having it
    // wiped here.
    ClearMoveData();
    if (OnReach) OnReach();
}

void CatMoveProxy::ClearMoveData() {
    moveType = MoveType::Idle;
    if (trail_) {
        // Dropping the old points keeps the next walk's trail from being joined to this one.
        trail_->Clear();
        trail_->gameObject().SetActive(false);
    }
    // The agent is stopped only if it was driving, so byAgent_ has to be cleared after this test.
    if (agent_ && byAgent_) {
        agent_->ResetPath();
        agent_->Stop();
        agent_->SetEnabled(false);
    }
    byAgent_ = false;
}

void CatMoveProxy::SpeedChange(float speed) {
    Speed = speed;
    // Takes effect during a walk: the agent is told here, and Step reads Speed on each call.
    if (agent_) agent_->speed = speed;
    RefreshTrail();
}

void CatMoveProxy::SetObstacle(bool on) {
    if (agent_) agent_->avoidance = on ? engine::AvoidanceQuality::Medium : engine::AvoidanceQuality::None;
}

void CatMoveProxy::RefreshTrail() {
    if (!trail_) return;
    trail_->gameObject().SetActive(moveType == MoveType::Nav && FactoryMgr::Instance().BoostOpen);
}

void CatMoveProxy::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    engine::ReadField(fields, "MoveIndex", MoveIndex);
    engine::ReadField(fields, "Speed", Speed);
}

void CatMoveProxy::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["MoveIndex"] = MoveIndex;
    fields["Speed"] = Speed;
    fields["moveType"] = static_cast<int>(moveType);
}

}  // namespace catline
