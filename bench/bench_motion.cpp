// The engine's motion modules at the sizes a busy station reaches: one ray cast over 300
// colliders (and the transform sync it rests on), one navigation step of 250 walking agents
// with avoidance, 300 animators stepped by one frame (a made-up controller and the shipped
// cats), and 300 particles drawn at 540 x 960 by the scene pass and the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/render/ScenePass.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTween.h"
#include "scene/SceneTypes.h"
#include "support/BuildPaths.h"

namespace {

using namespace engine;

void BM_RaycastOver300Colliders(benchmark::State& state) {
    Scene scene;
    Physics::Reset();
    GameObject& line = scene.CreateGameObject("Line");
    for (int car = 0; car < 10; ++car) {
        GameObject& c = scene.CreateGameObject("Car" + std::to_string(car), &line.transform());
        c.transform().localPosition = {0, 0, static_cast<float>(car) * 8.15f};
        for (int s = 0; s < 30; ++s) {
            GameObject& seat = scene.CreateGameObject("Sit", &c.transform());
            seat.transform().localPosition = {static_cast<float>(s % 3) * 1.2f - 1.2f, 0.5f,
                                              static_cast<float>(s / 3) * 0.8f - 4.0f};
            seat.transform().localRotation = Quat::Euler(0, 15.0f * float(s % 5), 0);
            seat.AddComponent<BoxCollider>().size = {0.8f, 1.0f, 0.6f};
        }
    }
    Physics::SyncTransforms();
    // A camera high above and behind, looking down at the middle of the train.
    const Ray ray{{8, 20, -10}, (Vec3{0, 0.5f, 40} - Vec3{8, 20, -10}).Normalized()};
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        hits += Physics::Raycast(ray, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
    state.counters["hit"] = hits > 0 ? 1 : 0;
    scene.Clear();
    Physics::Reset();
}
BENCHMARK(BM_RaycastOver300Colliders);

void BM_SyncTransformsOf300Colliders(benchmark::State& state) {
    Scene scene;
    Physics::Reset();
    GameObject& line = scene.CreateGameObject("Line");
    for (int i = 0; i < 300; ++i) {
        GameObject& c = scene.CreateGameObject("Car", &line.transform());
        GameObject& seat = scene.CreateGameObject("Sit", &c.transform());
        seat.transform().localPosition = {float(i % 7), 0.5f, float(i) * 0.3f};
        seat.AddComponent<BoxCollider>();
    }
    for (auto _ : state) Physics::SyncTransforms();
    scene.Clear();
    Physics::Reset();
}
BENCHMARK(BM_SyncTransformsOf300Colliders);

void BM_NavStep250AgentsWithAvoidance(benchmark::State& state) {
    Scene scene;
    Nav::Reset();
    GameObject& line = scene.CreateGameObject("Line");
    GameObject& station = scene.CreateGameObject("Station", &line.transform());
    auto& surface = station.AddComponent<NavSurface>();
    surface.AddArea("platform", {0, 40}, {8, 82});
    for (int car = 0; car < 10; ++car) {
        surface.AddArea("door" + std::to_string(car), {5, 4 + 8.15f * float(car)}, {2, 1.2f});
        surface.AddArea("aisle" + std::to_string(car), {7, 4 + 8.15f * float(car)}, {2, 7});
    }
    GameObject& cats = scene.CreateGameObject("CatRoot", &station.transform());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-3.5f, 3.5f), z(0.0f, 80.0f);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 250; ++i) {
        GameObject& cat = scene.CreateGameObject("cat" + std::to_string(i), &cats.transform());
        cat.transform().localPosition = {x(rng), 0, z(rng)};
        agents.push_back(&cat.AddComponent<NavAgent>());
    }
    // Every agent walks: along the platform, or into a carriage through its door.
    auto send = [&](NavAgent& a, int k) {
        if (k % 3 == 0) {
            // A seat of its own in one of the carriages.
            const float car = float(k % 10);
            const float seat = float((k / 10) % 12);
            a.SetDestination(
                {6.5f + 0.5f * float(int(seat) % 2), 0, 1 + 8.15f * car + 0.5f * seat});
        } else {
            a.SetDestination({x(rng), 0, z(rng)});
        }
    };
    for (int i = 0; i < 250; ++i) {
        NavAgent* a = agents[size_t(i)];
        a->onArrived = [&, a, i] { send(*a, i + 1); };
        send(*a, i);
    }
    // Crowds at the doors now and then wait out the watchdog; its lines are not the subject.
    Log::SetStderrLevel(LogLevel::Error);
    for (int i = 0; i < 120; ++i) Nav::Step(1.0f / 60.0f);  // into a steady crowd
    for (auto _ : state) Nav::Step(1.0f / 60.0f);
    int walking = 0;
    for (NavAgent* a : agents) walking += a->hasPath() ? 1 : 0;
    state.counters["walking"] = walking;
    Log::SetStderrLevel(LogLevel::Info);
    for (NavAgent* a : agents) a->onArrived = nullptr;
    scene.Clear();
    Nav::Reset();
}
BENCHMARK(BM_NavStep250AgentsWithAvoidance);

constexpr const char* kCatController = R"({
  "clips": [
    {"name": "idle", "length": 1.2, "loop": true,
     "curves": [{"path": "Root/Body", "property": "position", "keys": [[0, 0, 0, 0], [0.6, 0, 0.05, 0], [1.2, 0, 0, 0]]},
                {"path": "Root/Head", "property": "rotation", "keys": [[0, 0, 0, 0], [0.6, 0, 10, 0], [1.2, 0, 0, 0]]}]},
    {"name": "walk", "length": 0.5, "loop": true,
     "events": [{"time": 0.1, "name": "Step"}, {"time": 0.35, "name": "Step"}],
     "curves": [{"path": "Root/Body", "property": "position", "keys": [[0, 0, 0, 0], [0.25, 0, 0.1, 0], [0.5, 0, 0, 0]]},
                {"path": "Root/LegL", "property": "rotation", "keys": [[0, 30, 0, 0], [0.25, -30, 0, 0], [0.5, 30, 0, 0]]},
                {"path": "Root/LegR", "property": "rotation", "keys": [[0, -30, 0, 0], [0.25, 30, 0, 0], [0.5, -30, 0, 0]]},
                {"path": "Root/Tail", "property": "rotation", "keys": [[0, 0, -20, 0], [0.25, 0, 20, 0], [0.5, 0, -20, 0]]}]}
  ],
  "parameters": [{"name": "Idle", "type": "trigger"}, {"name": "Walk_1", "type": "trigger"}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk_1", "clip": "walk"}],
  "transitions": [{"from": "*", "to": "Idle", "when": [{"trigger": "Idle"}]},
                  {"from": "*", "to": "Walk_1", "when": [{"trigger": "Walk_1"}]}]})";

void BM_Step300Animators(benchmark::State& state) {
    Scene scene;
    auto controller = AnimController::Parse(nlohmann::json::parse(kCatController), "cat");
    std::vector<Animator*> animators;
    for (int i = 0; i < 300; ++i) {
        GameObject& cat = scene.CreateGameObject("cat" + std::to_string(i));
        GameObject& root = cat.CreateChild("Root");
        for (const char* part : {"Body", "Head", "LegL", "LegR", "Tail"}) root.CreateChild(part);
        Animator& a = cat.AddComponent<Animator>();
        a.SetController(controller);
        if (i % 2 == 0) a.SetTrigger("Walk_1");
        animators.push_back(&a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Now and then a cat changes its mind, as the game's triggers do.
        animators[size_t(frame % 300)]->SetTrigger(frame % 2 ? "Idle" : "Walk_1");
        for (Animator* a : animators) a->Step(1.0f / 60.0f);
        ++frame;
    }
    scene.Clear();
}
BENCHMARK(BM_Step300Animators);

// The same with the shipped cats: 300 clones of the eight cat templates, their Root animators
// running the game's cat controller, walking, sitting, drinking and sleeping in turn.
void BM_Step300ShippedCats(benchmark::State& state) {
    Assets::SetRoot(CATLINE_ASSETS);
    catline::RegisterSceneTypes();
    Scene scene;
    Scene::SetActive(&scene);
    std::vector<Animator*> animators;
    for (int i = 0; i < 300; ++i) {
        const GameObject* t =
            TemplateLoader::Load("templates/Cat/cat0" + std::to_string(i % 8 + 1));
        if (!t) {
            state.SkipWithError("no cat template");
            return;
        }
        GameObject& cat = scene.Instantiate(*t);
        animators.push_back(cat.transform().Find("Root")->gameObject().GetComponent<Animator>());
    }
    static const char* const kTriggers[] = {"Walk_1", "Idle", "Drink", "Book", "Sleep", "Phone"};
    int frame = 0;
    for (auto _ : state) {
        animators[size_t(frame % 300)]->SetTrigger(kTriggers[frame % 6]);
        for (Animator* a : animators) a->Step(1.0f / 60.0f);
        ++frame;
    }
    scene.Clear();
    Scene::SetActive(nullptr);
}
BENCHMARK(BM_Step300ShippedCats);

// A frame's behaviour steps of 160 seated cats, every effect on them waiting to be played:
// what the idle effects cost the station each frame.
void BM_UpdateScene160SeatedCats(benchmark::State& state) {
    Assets::SetRoot(CATLINE_ASSETS);
    catline::RegisterSceneTypes();
    Scene scene;
    Scene::SetActive(&scene);
    // As deep as a cat on a seat of a carriage of a pooled line.
    Transform* at = nullptr;
    for (const char* level : {"Pool", "Line", "Room", "Carriage", "chairs", "Row", "Sit"}) {
        at = &scene.CreateGameObject(level, at).transform();
    }
    for (int i = 0; i < 160; ++i) {
        const GameObject* t =
            TemplateLoader::Load("templates/Cat/cat0" + std::to_string(i % 8 + 1));
        if (!t) {
            state.SkipWithError("no cat template");
            return;
        }
        scene.Instantiate(*t, at);
    }
    Time::Reset();
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f);
        scene.Update();
        scene.LateUpdate();
    }
    scene.Clear();
    Scene::SetActive(nullptr);
}
BENCHMARK(BM_UpdateScene160SeatedCats)->Unit(benchmark::kMicrosecond);

// A camera over the station and 300 live particles of a few effects in its view; each
// iteration builds the scene's commands and draws them offscreen. `particles` 0 measures the
// empty frame the particles add to.
void BM_Draw300Particles(benchmark::State& state) {
    Display::SetSize(540, 960);
    Scene scene;
    std::mt19937_64 source(5);
    RandomSource::Install(&source);
    GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag(Camera::kMainTag);
    eye.AddComponent<Camera>().SetFieldOfView(40.0f);
    eye.transform().localPosition = {0, 4, -12};
    eye.transform().localRotation = LookRotation(Vec3{0, 2, 0} - eye.transform().localPosition);
    const int wanted = static_cast<int>(state.range(0));
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 6 && wanted > 0; ++i) {
        GameObject& fx = scene.CreateGameObject("fx" + std::to_string(i));
        fx.transform().localPosition = {-5.0f + 2.0f * float(i), 0, float(i % 2) * 2.0f};
        auto& ps = fx.AddComponent<ParticleSystem>();
        ps.startLifetime = {100, 100};  // they stay while the frames are timed
        ps.startSpeed = {1, 3};
        ps.startSize = {0.2f, 0.5f};
        ps.shape = EmitterShape::Sphere;
        ps.radius = 1.0f;
        ps.maxParticles = wanted / 6;
        ps.startColor = Color{1.0f, 0.5f + 0.08f * float(i), 0.2f, 0.8f};
        ps.Emit(wanted / 6);
        ps.Simulate(0.3f);
        systems.push_back(&ps);
    }
    ScenePass pass;
    DrawList list;
    auto renderer = SdlRenderer::Offscreen(540, 960);
    int quads = 0;
    for (auto _ : state) {
        list.Reset(540, 960);
        quads = pass.Build(scene, list).effectQuads;
        renderer->Draw(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["quads"] = quads;
    int rects = 0;
    double pixels = 0;
    for (const DrawCmd& cmd : list.cmds) {
        if (cmd.kind != DrawKind::Fill) continue;
        ++rects;
        const float w = std::min(540.0f, cmd.dst.x + cmd.dst.w) - std::max(0.0f, cmd.dst.x);
        const float h = std::min(960.0f, cmd.dst.y + cmd.dst.h) - std::max(0.0f, cmd.dst.y);
        pixels += w > 0 && h > 0 ? w * h : 0;
    }
    state.counters["rects"] = rects;
    state.counters["pixels"] = pixels;
    scene.Clear();
    RandomSource::Install(nullptr);
}
BENCHMARK(BM_Draw300Particles)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
