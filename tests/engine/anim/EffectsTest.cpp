/*
 * Checks particle systems, trails and the shared list of effects to draw, without a window or a
 * real clock. Each test builds objects in the fixture's scene, sets the effect's fields and moves
 * time on by calling Simulate with chosen frame lengths, then counts particles, points or quads.
 * Random values come from one generator seeded by the fixture, so a run can be repeated. The last
 * tests follow effects in and out of the drawing list as their objects are switched, cloned and
 * destroyed, and read settings from JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <tuple>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        source_.seed(42);
        // Installed by address, so a test that seeds source_ again restarts the sequence the
        // effects draw from.
        RandomSource::Install(&source_);
        Scene::SetActive(&scene_);
    }
    void TearDown() override {
        // The objects go first, while the random source and the active scene are still installed.
        // Both pointers are then reset because they point at members of this fixture.
        scene_.Clear();
        RandomSource::Install(nullptr);
        Scene::SetActive(nullptr);
    }
    // The scene owns the new object, so the returned reference holds only until that object is
    // destroyed or the scene is cleared.
    ParticleSystem& System(const char* name, Transform* parent = nullptr) {
        return scene_.CreateGameObject(name, parent).AddComponent<ParticleSystem>();
    }
    Scene scene_;
    std::mt19937_64 source_;
};

TEST_F(EffectsTest, BurstsAndRateEmitOnScheduleAndAOneShotEndsWhenItsLastParticleDies) {
    ParticleSystem& ps = System("Loot_pick_up");
    ps.duration = 1.0f;
    ps.rateOverTime = 20.0f;
    // Each burst is a time in seconds and a count: 10 at the start and 5 halfway through the
    // one-second duration.
    ps.bursts = {{0.0f, 10}, {0.5f, 5}};
    ps.startLifetime = {0.4f, 0.4f};
    ps.maxParticles = 1000;
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    for (int i = 0; i < 120; ++i) ps.Simulate(1.0f / 60.0f);
    EXPECT_FALSE(ps.IsPlaying());  // 1 s of emission plus 0.4 s of life, all over by 2 s
    EXPECT_EQ(ps.AliveCount(), 0u);

    // Counted with a long life: the 10 + 5 of the bursts and 20 a second.
    ps.startLifetime = {10, 10};
    ps.Play();
    for (int i = 0; i < 60; ++i) ps.Simulate(1.0f / 60.0f);
    EXPECT_EQ(ps.AliveCount(), 35u);
    // Emission ended with the duration, but particles that live 10 s are still in the air, and
    // that counts as playing.
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop(true, true);
    EXPECT_EQ(ps.AliveCount(), 0u);

    // Uneven frames emit the same.
    ps.Play();
    // The steps add up to 1.5 s. The 0.49 step runs from 0.31 to 0.80 and so contains the burst at
    // 0.5, and the last step lies past the duration and must add nothing.
    for (float dt : {0.3f, 0.0f, 0.01f, 0.49f, 0.2f, 0.5f}) ps.Simulate(dt);
    EXPECT_EQ(ps.AliveCount(), 35u);

    // Looping: bursts again every loop, capped by maxParticles.
    ps.Stop(true, true);
    ps.loop = true;
    // Three loops of 35 particles that live 10 s would come to about 105, so a count of 50 can
    // only come from the cap.
    ps.maxParticles = 50;
    ps.Play();
    for (int i = 0; i < 60 * 3; ++i) ps.Simulate(1.0f / 60.0f);
    EXPECT_EQ(ps.AliveCount(), 50u);
    EXPECT_TRUE(ps.IsEmitting());
}

TEST_F(EffectsTest, ParticlesFallSizeAndFadeOverLifeAndFaceTheCamera) {
    GameObject& parent = scene_.CreateGameObject("Carriage");
    parent.transform().localPosition = {0, 10, 0};
    ParticleSystem& ps = System("WaterGeysir", &parent.transform());
    ps.shape = EmitterShape::Point;
    ps.startSpeed = {5, 5};
    ps.startLifetime = {1, 1};
    ps.startSize = {1, 1};
    ps.gravity = 1.0f;
    ps.sizeOverLife = {1.0f, 0.0f};
    ps.colorOverLife = {{0.0f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 1, 1, 0}}};
    ps.rateOverTime = 0;
    ps.bursts = {{0, 1}};
    ps.Play();
    // The burst at time 0 is born in this tiny step, which leaves the next one to move the
    // particle for a full 0.5 s.
    ps.Simulate(1e-4f);  // born, not yet moved
    ps.Simulate(0.5f);
    ASSERT_EQ(ps.AliveCount(), 1u);
    // Velocity becomes 5 - 9.81 * 0.5 = 0.095 and then moves the particle by 0.0475, to y =
    // 10.0475. The exact parabola would give about 11.27, so changing the order of integration
    // breaks this check.
    const Particle& p = ps.particles()[0];
    // Up at 5 for 0.5 s, slowed by gravity (one step of Euler: v after, then move).
    EXPECT_NEAR(ps.WorldPosition(p).y, 10.0f + (5.0f - 9.81f * 0.5f) * 0.5f, 1e-3f);
    // At half of its one-second life, the size from 1 to 0 and the alpha from 1 to 0 both stand at
    // 0.5.
    EXPECT_NEAR(ps.SizeOf(p), 0.5f, 1e-3f);
    EXPECT_NEAR(ps.ColorOf(p).a, 0.5f, 1e-3f);

    std::vector<BillboardQuad> quads;
    ps.AppendQuads(QuadView{}, quads);
    ASSERT_EQ(quads.size(), 1u);
    // Corners 0 and 2 lie diagonally opposite, so their x difference is the width of the quad, the
    // particle's current size.
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 0.5f, 1e-3f);
    EXPECT_NEAR(quads[0].corners[2].z, quads[0].corners[0].z, 1e-6f);  // flat to the camera

    // Switched off with its object (returned to the pool): nothing survives.
    parent.SetActive(false);
    // Only the parent was switched off, so the system has to react to its whole branch going
    // inactive.
    EXPECT_EQ(ps.AliveCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(EffectsTest, PlayReachesChildSystemsAndASeededSourceRepeatsTheSameEffect) {
    auto run = [&](uint64_t seed) {
        // Seeding comes before anything is built, so every draw of this run follows from the seed.
        source_.seed(seed);
        ParticleSystem& root = System("HealOnce02");
        GameObject& child = root.gameObject().CreateChild("Sparks");
        ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
        for (ParticleSystem* ps : {&root, &sparks}) {
            ps->shape = EmitterShape::Sphere;
            ps->radius = 1.0f;
            ps->startSpeed = {1, 3};
            ps->startLifetime = {2, 2};
            ps->bursts = {{0, 20}};
            ps->rateOverTime = 0;
        }
        root.Play();
        EXPECT_TRUE(sparks.IsPlaying());
        // Both systems draw from the same source, so they must be stepped in the same order in
        // each run for the results to match.
        root.Simulate(0.2f);
        sparks.Simulate(0.2f);
        std::vector<Vec3> where;
        for (const Particle& p : sparks.particles()) where.push_back(p.position);
        // The positions were copied out above, since the particles go with their object. Clearing
        // up here starts the next run without the old pair.
        scene_.Destroy(root.gameObject());
        scene_.EndFrame();
        return where;
    };
    // Equal seeds must agree exactly, and the third run with another seed shows that the source is
    // used at all.
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(EffectsTest, TrailKeepsRecentPointsFadesThemAndStopsWhenNotEmitting) {
    GameObject& cat = scene_.CreateGameObject("Trail");
    auto& trail = cat.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    trail.startWidth = 0.4f;
    trail.endWidth = 0.0f;
    for (int i = 0; i < 60; ++i) {
        cat.transform().localPosition = {static_cast<float>(i) * 0.06f, 0, 0};
        trail.Simulate(1.0f / 60.0f);
    }
    // A point per 0.1 of travel, none older than half a second (30 frames at 0.06 a frame).
    EXPECT_GE(trail.points().size(), 14u);
    // One frame covers 0.06, less than the 0.1 minimum, so a point is laid every second frame.
    // Half a second is 30 frames, hence about 15 points, with one either way for rounding.
    EXPECT_LE(trail.points().size(), 16u);
    for (const auto& p : trail.points()) EXPECT_LT(p.age, 0.5f);

    std::vector<BillboardQuad> quads;
    trail.AppendQuads(QuadView{{1.8f, 0, -10}}, quads);
    ASSERT_FALSE(quads.empty());
    // Quads run from the oldest part of the trail to the newest, so the last one is next to the
    // moving object.
    const BillboardQuad& head = quads.back();
    const BillboardQuad& tail = quads.front();
    EXPECT_GT(head.color.a, tail.color.a);
    // Compares the outer edges of the strip, where the width has run from 0.4 at the object down
    // to 0.
    EXPECT_GT(Distance(head.corners[2], head.corners[1]),
              Distance(tail.corners[3], tail.corners[0]));
    EXPECT_NEAR(head.corners[2].z, head.corners[1].z, 1e-5f);  // widened across the view, in y

    // The object keeps moving far enough to lay points, and 40 frames outlast the 0.5 s life of
    // the old ones. An empty trail therefore shows that none were added and all expired.
    trail.emitting = false;
    for (int i = 0; i < 40; ++i) {
        cat.transform().localPosition.x += 0.05f;
        trail.Simulate(1.0f / 60.0f);
    }
    EXPECT_TRUE(trail.points().empty());
    trail.emitting = true;
    trail.Simulate(0.01f);
    trail.Clear();
    EXPECT_TRUE(trail.points().empty());
}

// Effects leave the drawing list cheaply and it closes up later: the list keeps the order in
// which effects were switched on, through any run of ons and offs.
TEST_F(EffectsTest, TheDrawingListKeepsTheOrderEffectsWereSwitchedOnIn) {
    std::vector<const QuadEmitter*> mine;
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject& o = scene_.CreateGameObject(name);
        mine.push_back(&o.AddComponent<ParticleSystem>());
        objects.push_back(&o);
    }
    // The list is shared by all emitters, so only this test's own are kept, in list order.
    auto order = [&] {
        std::vector<const QuadEmitter*> seen;
        for (const QuadEmitter* e : QuadEmitter::All()) {
            if (std::find(mine.begin(), mine.end(), e) != mine.end()) seen.push_back(e);
        }
        return seen;
    };
    const auto [a, b, c, d] = std::tuple{mine[0], mine[1], mine[2], mine[3]};
    EXPECT_EQ(order(), (std::vector{a, b, c, d}));
    objects[1]->SetActive(false);
    objects[3]->SetActive(false);
    objects[1]->SetActive(true);  // before the list closed up
    // b comes back behind c although its old place had not been closed up yet: switching on always
    // joins at the end.
    EXPECT_EQ(order(), (std::vector{a, c, b}));
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    objects[3]->SetActive(true);
    // a went off and on again and so follows b, and d, switched on last, comes after both.
    EXPECT_EQ(order(), (std::vector{c, b, a, d}));
    objects[2]->SetActive(false);  // after it closed up: the places were renumbered
    objects[0]->SetActive(false);
    EXPECT_EQ(order(), (std::vector{b, d}));
    // Switched-off effects must not show up as null entries to whoever walks the list.
    EXPECT_EQ(std::count(QuadEmitter::All().begin(), QuadEmitter::All().end(), nullptr), 0);
}

TEST_F(EffectsTest, EffectsRegisterForDrawingOnlyWhileEnabledInTheScene) {
    auto registered = [](const QuadEmitter* e) {
        const auto& all = QuadEmitter::All();
        return std::find(all.begin(), all.end(), e) != all.end();
    };
    auto tmpl = GameObject::CreateDetached("fx_sleep");
    auto& templateSystem = tmpl->AddComponent<ParticleSystem>();
    tmpl->AddComponent<TrailRenderer>();
    EXPECT_FALSE(registered(&templateSystem));  // templates are never drawn
    GameObject& live = scene_.Instantiate(*tmpl);
    auto* ps = live.GetComponent<ParticleSystem>();
    auto* trail = live.GetComponent<TrailRenderer>();
    EXPECT_TRUE(registered(ps));
    EXPECT_TRUE(registered(trail));
    // Being registered depends on the object being active, while drawing also needs a living
    // particle.
    EXPECT_FALSE(ps->DrawsNow(scene_));  // nothing alive yet
    ps->Emit(3);
    EXPECT_TRUE(ps->DrawsNow(scene_));
    live.SetActive(false);
    EXPECT_FALSE(registered(ps));
    EXPECT_FALSE(registered(trail));
    live.SetActive(true);
    EXPECT_TRUE(registered(ps));
    scene_.Destroy(live);
    scene_.EndFrame();
    EXPECT_EQ(std::count(QuadEmitter::All().begin(), QuadEmitter::All().end(), nullptr), 0);
    // The component is gone by now, so ps serves only as an address to look for and must not be
    // dereferenced.
    EXPECT_FALSE(registered(ps));
}

TEST_F(EffectsTest, SystemsReadTheirSettingsFromTemplates) {
    // Stands alone without a GameObject, as reading the settings needs only the JSON.
    ParticleSystem ps;
    ps.Read(nlohmann::json::parse(R"({"duration": 2, "loop": true, "shape": "Hemisphere",
        "startLifetime": [0.5, 1.5], "bursts": [[0.5, 3], [0, 7]], "startColor": "#FF960080",
        "colorOverLife": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]], "sizeOverLife": [1, 0.2]})"));
    EXPECT_EQ(ps.shape, EmitterShape::Hemisphere);
    EXPECT_TRUE(ps.loop);
    ASSERT_EQ(ps.bursts.size(), 2u);
    // The JSON names the burst at 0.5 first, yet the 7 particles at time 0 come out in front.
    EXPECT_EQ(ps.bursts[0].count, 7);  // sorted by time
    EXPECT_NEAR(ps.startColor.g, 150.0f / 255.0f, 1e-4f);
    ASSERT_EQ(ps.colorOverLife.size(), 2u);
    // A quarter of the way from alpha 1 to alpha 0 leaves 0.75.
    EXPECT_NEAR(SampleGradient(ps.colorOverLife, 0.25f).a, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine
