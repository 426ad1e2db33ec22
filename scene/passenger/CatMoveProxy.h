// CatMoveProxy: on each cat model: walks it to a point, by its navigation agent when the
// platform has a walkable surface under it, else in a straight line at its speed in its
// parent's frame (so a cat on the platform moves with the platform). Reports each arrival once.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "model/economy/StationTiming.h"

namespace engine {
class NavAgent;
class TrailRenderer;
}  // namespace engine

namespace catline {

enum class MoveType { Unused = 0, Idle = 1, Nav = 2 };

class CatMoveProxy final : public engine::Component {
    ENGINE_COMPONENT(CatMoveProxy)
public:
    static constexpr float kArrive = 0.05f;
    static constexpr float kNormalSpeed = station::kWalkSpeed;
    static constexpr float kBoostSpeed = station::kBoostWalkSpeed;

    CatMoveProxy() = default;
    // A copy keeps the look (walk animation, speed), not the walk or its receiver.
    CatMoveProxy(const CatMoveProxy& other)
        : Component(other), MoveIndex(other.MoveIndex), Speed(other.Speed) {}

    // Which walk clip ("Walk_{0}") the model uses.
    int MoveIndex = 1;
    float Speed = kNormalSpeed;
    MoveType moveType = MoveType::Idle;
    std::function<void()> OnReach;

    // Starts a walk to a world point at the cat's own height.
    void MoveTo_Nav(engine::Vec3 world);
    // Stops any walk without reporting it.
    void ClearMoveData();
    void SpeedChange(float speed);
    void SetObstacle(bool on);
    // The straight walk's step (the navigation agent walks itself).
    void Step(float dt);
    bool Walking() const { return moveType == MoveType::Nav; }

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void Arrive();
    void RefreshTrail();

    engine::NavAgent* agent_ = nullptr;
    engine::TrailRenderer* trail_ = nullptr;
    bool looked_ = false;
    bool byAgent_ = false;
    engine::Vec3 targetLocal_{};
};

}  // namespace catline
