/*
 * Drives tweens on the transforms of real scene objects and checks where they end, when they take
 * their start value and what happens when their object is destroyed. Run plays the part of the
 * main loop: it begins a frame, steps the main tweener and ends the scene's frame, in that order.
 * Time, the main tweener and the active scene are global, so the fixture sets them up and puts
 * them back. The last test uses its own scene to check the rate of fixed updates.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

class TransformTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweener::ResetMain();
        Scene::SetActive(&scene_);
    }
    void TearDown() override {
        scene_.Clear();
        Tweener::ResetMain();
        // The scene is a member of the fixture and is about to be destroyed, so the active scene
        // must not go on pointing to it.
        Scene::SetActive(nullptr);
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame; without it, a product just below 30 would be
        // cut to 29.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(Time::kFixedStep);
            Tweener::Main().Step();
            // Destroyed objects are freed here, so their tweens can still run in the step before
            // it.
            scene_.EndFrame();
        }
    }
    Scene scene_;
};

TEST_F(TransformTweenTest, MovesRotatesScalesAndLooksAtTakingTheStartWhenTheyStart) {
    GameObject& parent = scene_.CreateGameObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    GameObject& cat = scene_.CreateGameObject("Cat", &parent.transform());
    Transform& t = cat.transform();

    // The target is in world space. The parent stands at x = 10, so the cat's local position ends
    // at {0, 0, 5}.
    DoMove(t, {10, 0, 5}, 0.5f).SetDelay(0.5f);
    t.localPosition = {0, 2, 0};  // moved before the delay ends: the walk starts from here
    Run(0.5f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(t.position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 0.0f, 1e-4f);

    // Three tweens run on one transform together, each on a different property.
    DoLocalMove(t, {1, 0, 0}, 0.2f);
    DoScale(t, 2.0f, 0.2f);
    DoLocalRotate(t, {0, 270, 0}, 0.2f);  // the shorter way: through 315, not 135
    Run(0.1f);
    // Halfway from 360 down to 270 the angle is still above 270; the longer way would be below it.
    EXPECT_GT(t.localRotation.ToEuler().y, 270.0f);
    Run(0.2f);
    EXPECT_NEAR(t.localPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localScale.y, 2.0f, 1e-4f);
    EXPECT_NEAR(t.localRotation.ToEuler().y, 270.0f, 0.01f);

    // The point lies straight behind the cat in world space, so its forward axis must end at z =
    // -1.
    DoLookAt(t, t.position() + Vec3{0, 0, -3}, 0.3f);
    Run(0.4f);
    const Vec3 fwd = t.rotation().Rotate({0, 0, 1});
    EXPECT_NEAR(fwd.z, -1.0f, 1e-3f);

    DoPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.4f, 6, 0.5f);
    Run(0.05f);
    EXPECT_GT(t.localScale.x, 2.0f);
    Run(0.4f);
    EXPECT_NEAR(t.localScale.x, 2.0f, 1e-4f);  // settles on the start
}

TEST_F(TransformTweenTest, TweensDieWithTheirObjectAndCanBeKilledByTarget) {
    GameObject& a = scene_.CreateGameObject("A");
    GameObject& b = scene_.CreateGameObject("B");
    bool completed = false;
    DoMove(a.transform(), {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    DoScale(a.transform(), 3.0f, 1.0f);
    DoMove(b.transform(), {5, 0, 0}, 1.0f);
    DoPunchPosition(b.transform(), {0, 1, 0}, 1.0f).SetDelay(5.0f);  // not started yet
    Run(0.2f);
    scene_.Destroy(a);
    Run(0.2f);  // freed at the end of the frame; its tweens end without a word
    EXPECT_FALSE(completed);
    // Both tweens of A are gone; B keeps its move and its delayed punch.
    EXPECT_EQ(Tweener::Main().ActiveCount(), 2u);

    // Completing also covers the punch that is still in its delay, hence 2.
    EXPECT_EQ(KillTweens(b.transform(), true), 2);
    // The punch took its start on completing, after the move had ended, and settled there.
    EXPECT_NEAR(b.transform().localPosition.x, 5.0f, 1e-4f);
    EXPECT_NEAR(b.transform().localPosition.y, 0.0f, 1e-4f);
    EXPECT_EQ(Tweener::Main().ActiveCount(), 0u);
}

// Counts its fixed steps.
class FixedProbe : public Behaviour {
    ENGINE_COMPONENT(FixedProbe)
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(FixedStep, ComponentsThatAskGetFiftyStepsASecondWhateverTheFrames) {
    Time::Reset();
    Scene scene;
    GameObject& o = scene.CreateGameObject("Light");
    auto& probe = o.AddComponent<FixedProbe>();
    int total = 0;
    auto frame = [&](float dt) {
        Time::BeginFrame(dt);
        // Fixed steps run before Update, as many as Time grants to this frame: none in some short
        // frames, several in a long one.
        for (int i = 0; i < Time::fixedStepsThisFrame(); ++i) scene.FixedUpdate();
        scene.Update();
        total += Time::fixedStepsThisFrame();
    };
    frame(0.0f);  // starts the behaviour
    for (int i = 0; i < 60; ++i) frame(1.0f / 60.0f);
    for (int i = 0; i < 4; ++i) frame(0.25f);  // long frames catch up
    // Sixty short frames and four long ones are one second each, and each second gives 50 steps.
    EXPECT_EQ(total, 100);
    EXPECT_EQ(probe.steps, 100);
    o.SetActive(false);
    // The frame still brings fixed steps, but an inactive object gets none of them.
    frame(0.1f);
    EXPECT_EQ(probe.steps, 100);
    Time::Reset();
}

}  // namespace
}  // namespace engine
