// ParticleSystem: a simple effect: particles emitted by rate and bursts from a shape, moving
// with speed and gravity, their size and colour changing over their life, drawn as flat
// quads facing the camera. Play and Stop reach child systems too. Depends on core, time,
// render (Color, QuadEmitter), resources (the particles' picture) and the engine's random
// source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/QuadEmitter.h"
#include "engine/resources/Sprite.h"

namespace engine {

enum class EmitterShape : uint8_t { Point, Sphere, Hemisphere, Cone, Box };

// A colour at a point of a particle's life (0 born, 1 gone).
struct ColorKey {
    float time = 0.0f;
    Color color;
};

struct Particle {
    Vec3 position;  // in the system's space (local or world)
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
};

class ParticleSystem : public Behaviour, public QuadEmitter {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    // A copy keeps the settings, not the live particles.
    ParticleSystem(const ParticleSystem& other);

    // Settings (template fields of the same names).
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startDelay = 0.0f;
    Vec2 startLifetime{1.0f, 1.0f};  // min, max
    Vec2 startSpeed{1.0f, 1.0f};
    Vec2 startSize{0.2f, 0.2f};
    Color startColor = Color::White();
    float gravity = 0.0f;  // multiples of 9.81 downwards
    float rateOverTime = 10.0f;
    struct Burst {
        float time = 0.0f;
        int count = 1;
    };
    std::vector<Burst> bursts;
    int maxParticles = 100;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.1f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vec3 boxSize{1.0f, 1.0f, 1.0f};
    Vec2 sizeOverLife{1.0f, 1.0f};        // multiplier at birth and at death
    std::vector<ColorKey> colorOverLife;  // multiplies startColor; empty keeps it
    bool worldSpace = false;
    // "Pack/Name" of an atlas picture each particle shows, tinted by its colour; empty or
    // unknown: plain coloured squares.
    std::string sprite;

    void Play(bool withChildren = true);
    // Stops emitting; the particles alive live out their life unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // From Play until Stop, or until a one-shot system has emitted all and the last died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    void Emit(int count);
    // Advances by `dt` seconds (the behaviour's update does it with the frame time).
    void Simulate(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    size_t AliveCount() const { return particles_.size(); }
    // Colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    Vec3 WorldPosition(const Particle& p) const;
    // Camera-facing quads of the live particles, added to `out`.
    void AppendQuads(const QuadView& view, std::vector<BillboardQuad>& out) const override;
    bool DrawsNow(const Scene& scene) const override {
        return !particles_.empty() && isActiveAndEnabled() && gameObject().scene() == &scene;
    }

    void Start() override;
    void Update() override;
    void OnEnable() override { RegisterEmitter(); }
    void OnDisable() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void Spawn();

    std::vector<Particle> particles_;
    // The picture of `sprite`, looked up when first drawn.
    mutable std::shared_ptr<const Sprite> picture_;
    mutable std::string pictureOf_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;  // since Play, the delay included
    float rateCarry_ = 0.0f;
    size_t nextBurst_ = 0;
    int loopsDone_ = 0;
};

// Samples a colour gradient (held before the first key and after the last).
Color SampleGradient(const std::vector<ColorKey>& keys, float t);

}  // namespace engine
