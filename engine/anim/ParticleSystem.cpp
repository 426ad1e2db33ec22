/*
 * Simulates a particle effect on the CPU and turns the living particles into camera-facing quads.
 * Play starts the emission clock, and Update passes frame time to Simulate, which first moves and
 * ages particles and then spawns those due from bursts and the steady rate. Emission and life are
 * separate: particles already born go on after emission stops, and Emit works without Play. Once
 * nothing plays or lives, Update puts the component to sleep, so whatever starts activity again
 * must ask for updates. AppendQuads reads the particles without changing them and keeps only the
 * loaded picture between calls.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Fields.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float Between(Vec2 range) { return RandomSource::Range(range.x, range.y); }

// A uniform direction on the unit sphere.
Vec3 RandomDirection() {
    // Equal slices of a sphere's height have equal area, so an even height and an even angle give
    // an even spread; two even angles would crowd the poles. The clamp below keeps rounding from
    // giving the root a negative number.
    const float z = RandomSource::Range(-1.0f, 1.0f);
    const float a = RandomSource::Range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Matches whole names, case included. An unknown name leaves the output untouched, so the caller
// keeps the shape it had.
bool ReadShape(const std::string& text, EmitterShape& out) {
    static const std::pair<const char*, EmitterShape> kNames[] = {
        {"Point", EmitterShape::Point},
        {"Sphere", EmitterShape::Sphere},
        {"Hemisphere", EmitterShape::Hemisphere},
        {"Cone", EmitterShape::Cone},
        {"Box", EmitterShape::Box}};
    for (const auto& [name, shape] : kNames) {
        if (text == name) {
            out = shape;
            return true;
        }
    }
    return false;
}

const char* ShapeName(EmitterShape s) {
    switch (s) {
        case EmitterShape::Point:
            return "Point";
        case EmitterShape::Sphere:
            return "Sphere";
        case EmitterShape::Hemisphere:
            return "Hemisphere";
        case EmitterShape::Cone:
            return "Cone";
        case EmitterShape::Box:
            return "Box";
    }
    return "Cone";
}

}  // namespace

// Expects keys in rising time and holds the end colours outside them. Two keys at the same time
// make a hard step: at that time the first one's colour is returned, and just after it the blend
// starts from the second. No keys means white.
Color SampleGradient(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return LerpColor(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

// Copies the settings only. Living particles, clock and counters start fresh, so a copy of a
// running effect is idle until it is played.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      QuadEmitter(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startDelay(o.startDelay),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravity(o.gravity),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      maxParticles(o.maxParticles),
      shape(o.shape),
      radius(o.radius),
      angle(o.angle),
      boxSize(o.boxSize),
      sizeOverLife(o.sizeOverLife),
      colorOverLife(o.colorOverLife),
      worldSpace(o.worldSpace),
      sprite(o.sprite) {}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren || !HasOwner()) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // An effect that has finished emitting but still has living particles passes this test:
        // its clock restarts and the old particles live on beside the new ones.
        if (p.playing_ && p.emitting_) return;  // already running: carry on, as a replay would
        p.SetUpdateWanted(true);
        p.playing_ = true;
        p.emitting_ = true;
        // Clock, burst index and loop count are reset together, because Simulate works out the
        // current loop's start from the count and compares it with the clock.
        p.time_ = 0.0f;
        p.rateCarry_ = 0.0f;
        p.nextBurst_ = 0;
        p.loopsDone_ = 0;
    });
}

// Without clear, the living particles keep moving and ageing until they die, because Simulate goes
// on while there are any.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        p.playing_ = false;
        if (clear) p.particles_.clear();
    });
}

// Emission is not touched, so a playing effect fills up again.
void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Start() {
    // Plays this system alone; each child system follows its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // A cat carries a dozen effects that wait to be played: they sleep until Play or Emit.
    if (particles_.empty() && !playing_) {
        SetUpdateWanted(false);
        return;
    }
    Simulate(Time::deltaTime());
}

void ParticleSystem::OnDisable() {
    UnregisterEmitter();
    // A pooled effect comes back clean.
    particles_.clear();
    // With both flags down, the next Play passes its already-running test and starts the clock
    // from zero.
    playing_ = emitting_ = false;
}

// Spawns at once, whether or not the effect plays. Updates are requested because the component may
// be asleep, and the new particles would otherwise stand still.
void ParticleSystem::Emit(int count) {
    if (count > 0) SetUpdateWanted(true);
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit a birth is dropped, not postponed. A negative limit counts as zero.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Vec3 pos{}, dir{0, 1, 0};
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            dir = RandomDirection();
            // Folding the lower half up keeps the spread even over the upper half.
            if (shape == EmitterShape::Hemisphere) dir.y = std::fabs(dir.y);
            // An even distance from the centre, not an even volume, so births are denser towards
            // the middle.
            pos = dir * (radius * RandomSource::Range(0.0f, 1.0f));
            break;
        }
        case EmitterShape::Cone: {
            // Opens along local +y from a disc of the radius.
            const float a = RandomSource::Range(0.0f, 2.0f * kPi);
            // The root makes births even over the disc's area: a draw of 0.25 gives 0.5, and the
            // disc of half the radius holds a quarter of the area.
            const float r = std::sqrt(RandomSource::Range(0.0f, 1.0f));
            // The tilt grows with the distance from the centre. At 45 degrees the tangent is 1, so
            // a rim particle leaves at 45 degrees, one halfway out at about 27, and one at the
            // centre straight up. The clamp keeps the tangent finite.
            const float spread = std::tan(std::clamp(angle, 0.0f, 89.0f) * kDeg2Rad);
            pos = {std::cos(a) * r * radius, 0.0f, std::sin(a) * r * radius};
            dir = Vec3{std::cos(a) * r * spread, 1.0f, std::sin(a) * r * spread}.Normalized();
            break;
        }
        case EmitterShape::Box:
            pos = {RandomSource::Range(-0.5f, 0.5f) * boxSize.x,
                   RandomSource::Range(-0.5f, 0.5f) * boxSize.y,
                   RandomSource::Range(-0.5f, 0.5f) * boxSize.z};
            break;
    }
    Particle p;
    // The minimum keeps the division of age by lifetime in ColorOf and SizeOf valid.
    p.lifetime = std::max(0.01f, Between(startLifetime));
    p.size = std::max(0.0f, Between(startSize));
    const float speed = Between(startSpeed);
    p.position = pos;
    p.velocity = dir * speed;
    // World-space particles are placed once, at birth, and do not follow the emitter afterwards.
    // The velocity is rotated but not scaled. Local particles stay in the emitter's space until
    // they are drawn.
    if (worldSpace && HasOwner()) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().rotation().Rotate(p.velocity);
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // A cat carries a dozen effects that wait to be played: waiting costs nothing.
    if (particles_.empty() && !playing_) return;
    if (dt < 0.0f) dt = 0.0f;
    // Move and age what is alive first; the newborn start where they are born.
    const Vec3 fall{0.0f, -gravity * kGravity * dt, 0.0f};
    // Local particles keep their velocity in the emitter's axes, so the fall is turned into those
    // axes; otherwise a tilted emitter would make them fall sideways.
    Vec3 fallLocal = fall;
    if (!worldSpace && HasOwner() && gravity != 0.0f && !particles_.empty()) {
        fallLocal = transform().rotation().Inverse().Rotate(fall);
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is quick but does not keep the order. The
            // index stays put because the moved particle has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += fallLocal;
        p.position += p.velocity * dt;
        ++i;
    }
    if (playing_ && emitting_) {
        // A minimum length gives each pass of the loop below some time to cover, even with a
        // duration of zero.
        const float len = std::max(0.01f, duration);
        const float before = time_ - startDelay;
        time_ += dt;
        const float now = time_ - startDelay;
        // Time inside the start delay is negative and cut off here. With a delay of 0.5, a clock
        // at 0.4 and a step of 0.2, emission covers 0 to 0.1.
        float from = std::max(0.0f, before);
        // Splits the step at loop ends. With a duration of 1, a step from 0.9 to 1.2 covers 0.9 to
        // 1.0 in the first loop and 1.0 to 1.2 in the second, so bursts at the start of the second
        // are not lost.
        while (from < now && emitting_) {
            const float loopStart = static_cast<float>(loopsDone_) * len;
            const float loopEnd = loopStart + len;
            // Frame times are float sums: a hair short of the end counts as the end.
            const float to = now >= loopEnd - 1e-4f ? loopEnd : now;
            for (; nextBurst_ < bursts.size(); ++nextBurst_) {
                const Burst& b = bursts[nextBurst_];
                // Relies on bursts sorted by time: the first one not yet due ends the search, and
                // the index waits there for the next span. A burst timed at or after the duration
                // does not fire, as the loop ends first.
                if (loopStart + b.time >= to) break;
                if (loopStart + b.time >= from) Emit(b.count);
            }
            rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
            // Fractions carry over between steps: at 10 per second and 0.016 s a step, the seventh
            // step reaches 1.12, spawns one and keeps 0.12. The margin lets a sum just short of a
            // whole number count as whole.
            const int n = static_cast<int>(rateCarry_ + 1e-4f);
            rateCarry_ -= static_cast<float>(n);
            Emit(n);
            if (to >= loopEnd) {
                if (loop) {
                    ++loopsDone_;
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                }
            }
            // Ends the loop when rounding leaves no progress, which would otherwise repeat the
            // same span.
            if (to <= from) break;
            from = to;
        }
    }
    // A finished effect counts as playing until its last particle dies; only then can Update put
    // it to sleep.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// The gradient tints the start colour by multiplying it, so a white gradient leaves it unchanged.
Color ParticleSystem::ColorOf(const Particle& p) const {
    if (colorOverLife.empty()) return startColor;
    return startColor * SampleGradient(colorOverLife, p.age / p.lifetime);
}

// Runs linearly from the x factor at birth to the y factor at death: a size of 2 with factors 1
// and 0 is 1 at half its life.
float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * t);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace || !HasOwner() ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::AppendQuads(const QuadView& view, std::vector<BillboardQuad>& out) const {
    const Vec3 right = view.right, up = view.up, forward = view.forward;
    if (particles_.empty()) return;
    const Mat4 toWorld = HasOwner() ? transform().localToWorldMatrix() : Mat4::Identity();
    // The name is remembered even when loading fails, so a missing picture is looked up and
    // reported once, not on each draw.
    if (pictureOf_ != sprite) {
        pictureOf_ = sprite;
        picture_ = sprite.empty() ? nullptr : LoadSpriteRef(sprite);
        if (!sprite.empty() && !picture_) {
            Log::Warning("ParticleSystem: no picture " + sprite + "; its particles are squares");
        }
    }
    for (const Particle& p : particles_) {
        // Corners lie half a size from the centre on each axis, so the quad's full width equals
        // the particle's size.
        const float h = SizeOf(p) * 0.5f;
        if (h <= 0.0f) continue;
        const Vec3 c = worldSpace ? p.position : toWorld.MultiplyPoint(p.position);
        const Vec3 r = right * h, u = up * h;
        BillboardQuad q;
        // Corners go round the quad from lower left through lower right and upper right to upper
        // left, as seen along the view's axes.
        q.corners[0] = c - r - u;
        q.corners[1] = c + r - u;
        q.corners[2] = c + r + u;
        q.corners[3] = c - r + u;
        q.color = ColorOf(p);
        q.depth = Dot(c, forward);
        if (picture_) {
            // The quad holds a plain pointer; picture_ is what this system keeps to hold the
            // texture, so it must not change while the quads are in use.
            q.texture = picture_->texture.get();
            q.src = picture_->rect;
        }
        out.push_back(q);
    }
}

void ParticleSystem::Read(const nlohmann::json& f) {
    Behaviour::Read(f);
    ReadField(f, "duration", duration);
    ReadField(f, "loop", loop);
    ReadField(f, "playOnAwake", playOnAwake);
    ReadField(f, "startDelay", startDelay);
    ReadField(f, "startLifetime", startLifetime);
    ReadField(f, "startSpeed", startSpeed);
    ReadField(f, "startSize", startSize);
    ReadField(f, "startColor", startColor);
    ReadField(f, "gravity", gravity);
    ReadField(f, "rateOverTime", rateOverTime);
    ReadField(f, "maxParticles", maxParticles);
    ReadField(f, "radius", radius);
    ReadField(f, "angle", angle);
    ReadField(f, "boxSize", boxSize);
    ReadField(f, "sizeOverLife", sizeOverLife);
    ReadField(f, "worldSpace", worldSpace);
    ReadField(f, "sprite", sprite);
    std::string shapeName;
    ReadField(f, "shape", shapeName);
    if (!shapeName.empty() && !ReadShape(shapeName, shape)) {
        Log::Warning("ParticleSystem: unknown shape " + shapeName + "; a cone is used");
    }
    if (auto it = f.find("bursts"); it != f.end() && it->is_array()) {
        // A list in the file replaces the old one whole. Entries that are not a pair of numbers
        // are dropped, and negative counts become zero.
        bursts.clear();
        for (const auto& b : *it) {
            if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number()) {
                bursts.push_back({b[0].get<float>(), std::max(0, b[1].get<int>())});
            }
        }
        // Simulate walks the bursts with a single forward index, so they must be in time order
        // whatever order the file has.
        std::sort(bursts.begin(), bursts.end(),
                  [](const Burst& a, const Burst& b) { return a.time < b.time; });
    }
    if (auto it = f.find("colorOverLife"); it != f.end() && it->is_array()) {
        colorOverLife.clear();
        for (const auto& k : *it) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) continue;
            ColorKey key;
            key.time = k[0].get<float>();
            // ReadField looks values up by name, so the bare colour is wrapped in a small object
            // to use the same colour reading as the other fields.
            nlohmann::json holder{{"c", k[1]}};
            ReadField(holder, "c", key.color);
            colorOverLife.push_back(key);
        }
    }
}

// Writes a selection of the settings along with the playing flag and the number of living
// particles, which Read does not take back.
void ParticleSystem::Write(nlohmann::json& f) const {
    Behaviour::Write(f);
    f["duration"] = duration;
    f["loop"] = loop;
    f["playOnAwake"] = playOnAwake;
    f["shape"] = ShapeName(shape);
    f["rateOverTime"] = rateOverTime;
    f["maxParticles"] = maxParticles;
    f["playing"] = playing_;
    f["alive"] = particles_.size();
}

}  // namespace engine
