// The scene's step lists: only behaviours with a step, enabled on active objects, in the order
// they joined, and those that join or wake during a pass met as the plain walk would meet them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Notes its Update and LateUpdate into a journal and runs an action in its Update.
class StepsProbe : public Behaviour {
    ENGINE_COMPONENT(StepsProbe)
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void()> onUpdate;
    void Update() override {
        journal->push_back(label);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal->push_back(label + ".late"); }
};

// Has no per-frame step of its own.
class StepsIdle : public Behaviour {
    ENGINE_COMPONENT(StepsIdle)
};

StepsProbe& AddProbe(Scene& scene, std::vector<std::string>& journal, const std::string& label) {
    auto& p = scene.CreateGameObject(label).AddComponent<StepsProbe>();
    p.journal = &journal;
    p.label = label;
    return p;
}

TEST(SceneSteps, KeepTheOrderTheyJoinedThroughDisableAndDeactivate) {
    Scene scene;
    std::vector<std::string> journal;
    StepsProbe& a = AddProbe(scene, journal, "a");
    StepsProbe& b = AddProbe(scene, journal, "b");
    AddProbe(scene, journal, "c");
    scene.Update();
    b.SetEnabled(false);
    a.gameObject().SetActive(false);
    journal.clear();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"c"}));
    EXPECT_EQ(scene.stepCounts().update, 1u);  // neither waits in the list
    a.gameObject().SetActive(true);
    b.SetEnabled(true);
    journal.clear();
    scene.Update();
    scene.LateUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));
}

TEST(SceneSteps, OneWokenDuringAPassTakesItsStepOnlyWhenLaterInTheOrder) {
    Scene scene;
    std::vector<std::string> journal;
    StepsProbe& early = AddProbe(scene, journal, "early");
    StepsProbe& waker = AddProbe(scene, journal, "waker");
    StepsProbe& late = AddProbe(scene, journal, "late");
    scene.Update();
    early.SetEnabled(false);
    late.SetEnabled(false);
    waker.onUpdate = [&] {
        early.SetEnabled(true);
        late.SetEnabled(true);
    };
    journal.clear();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"waker", "late"}));
    waker.onUpdate = nullptr;
    journal.clear();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "waker", "late"}));
}

TEST(SceneSteps, JoinersStartNextFrameAndEmptyStepsLeaveTheLists) {
    Scene scene;
    std::vector<std::string> journal;
    StepsProbe& maker = AddProbe(scene, journal, "maker");
    maker.onUpdate = [&] {
        AddProbe(scene, journal, "made");
        maker.onUpdate = nullptr;
    };
    scene.CreateGameObject("idle").AddComponent<StepsIdle>();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"maker"}));
    journal.clear();
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"maker", "made"}));
    // The idle one was asked once for each step and is asked no more (a list lets it go when
    // its next pass begins).
    for (int i = 0; i < 2; ++i) {
        scene.LateUpdate();
        scene.FixedUpdate();
        scene.Update();
    }
    const Scene::StepCounts counts = scene.stepCounts();
    EXPECT_EQ(counts.behaviours, 3u);
    EXPECT_EQ(counts.update, 2u);
    EXPECT_EQ(counts.lateUpdate, 2u);
    EXPECT_EQ(counts.fixedUpdate, 0u);
}

TEST(SceneSteps, AnIdleEffectSleepsUntilPlayedOrEmitting) {
    Scene scene;
    Time::Reset();
    auto& fx = scene.CreateGameObject("fx").AddComponent<ParticleSystem>();
    fx.rateOverTime = 60.0f;
    fx.loop = true;
    Time::BeginFrame(1.0f / 60.0f);
    scene.Update();
    scene.Update();
    EXPECT_FALSE(fx.updateWanted());
    EXPECT_EQ(scene.stepCounts().update, 0u);
    fx.Play();
    for (int i = 0; i < 10; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
        scene.Update();
    }
    EXPECT_TRUE(fx.updateWanted());
    EXPECT_GT(fx.AliveCount(), 0u);
    fx.Stop(true, true);
    scene.Update();
    EXPECT_FALSE(fx.updateWanted());
    fx.Emit(3);
    EXPECT_TRUE(fx.updateWanted());
    for (int i = 0; i < 30; ++i) {  // longer than any particle lives
        Time::BeginFrame(0.1f);
        scene.Update();
    }
    EXPECT_EQ(fx.AliveCount(), 0u);
    EXPECT_FALSE(fx.updateWanted());
}

TEST(SceneSteps, AColliderBoxFollowsItsParentAndItsOwnSizeAfterASync) {
    Scene scene;
    Physics::Reset();
    GameObject& car = scene.CreateGameObject("car");
    GameObject& seat = scene.CreateGameObject("seat", &car.transform());
    auto& box = seat.AddComponent<BoxCollider>();
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    RaycastHit hit;
    Time::BeginFrame(1.0f / 60.0f);
    Physics::Step();
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    // Nothing moved: the same box; then the parent moves away, and then the box grows.
    Physics::Step();
    ASSERT_TRUE(Physics::Raycast(down, hit));
    car.transform().localPosition = {5, 0, 0};
    Physics::Step();
    EXPECT_FALSE(Physics::Raycast(down, hit));
    box.size = {12, 1, 1};
    Physics::Step();
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    Physics::Reset();
}

}  // namespace
}  // namespace engine
