// TrailRenderer: a fading ribbon through the recent positions of its object, drawn as quads
// facing the camera; emitting can be switched off and the trail cleared. Depends on core,
// time and render (Color, QuadEmitter).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/QuadEmitter.h"

namespace engine {

class TrailRenderer : public Behaviour, public QuadEmitter {
    ENGINE_COMPONENT(TrailRenderer)
public:
    TrailRenderer() = default;
    // A copy keeps the settings, not the points.
    TrailRenderer(const TrailRenderer& o)
        : Behaviour(o),
          QuadEmitter(o),
          time(o.time),
          minVertexDistance(o.minVertexDistance),
          startWidth(o.startWidth),
          endWidth(o.endWidth),
          startColor(o.startColor),
          endColor(o.endColor),
          emitting(o.emitting) {}

    // Seconds a point lives.
    float time = 0.5f;
    // A new point once the object has moved this far from the last one.
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;  // at the head
    float endWidth = 0.0f;    // at the tail
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;

    struct Point {
        Vec3 position;  // world
        float age = 0.0f;
    };
    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }
    // Ages the points and adds the object's position when it has moved far enough.
    void Simulate(float dt);
    // One quad per segment, the head included, turned to face the camera.
    void AppendQuads(const QuadView& view, std::vector<BillboardQuad>& out) const override;
    bool DrawsNow() const override { return !points_.empty() && isActiveAndEnabled(); }

    void LateUpdate() override;
    void OnEnable() override { RegisterEmitter(); }
    void OnDisable() override {
        UnregisterEmitter();
        points_.clear();
    }
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
