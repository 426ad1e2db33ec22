// Particles and a trail drawn by the scene pass through the software renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/render/ScenePass.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTween.h"

namespace engine {
namespace {

// Sets up a scene with one camera and hooks it into process-wide state: the display size, the
// clock, the random source and the active scene. Two of those hold pointers to members of this
// fixture, so TearDown has to unhook them before the members are destroyed.
class EffectsDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        Display::SetSize(540, 960);
        Time::Reset();
        // A fixed seed gives the particles the same random sequence on each run.
        source_.seed(3);
        RandomSource::Install(&source_);
        Scene::SetActive(&scene_);
        GameObject& eye = scene_.CreateGameObject("Main Camera");
        eye.SetTag(Camera::kMainTag);
        camera_ = &eye.AddComponent<Camera>();
        camera_->SetFieldOfView(40.0f);
        eye.transform().localPosition = {0, 4, -12};
        // Reads the position set just above, so the order matters. The view direction is (0, -2,
        // 12), slightly down towards the middle of the scene.
        eye.transform().localRotation = LookRotation(Vec3{0, 2, 0} - eye.transform().localPosition);
    }
    void TearDown() override {
        scene_.Clear();
        RandomSource::Install(nullptr);
        Scene::SetActive(nullptr);
        Display::Reset();
    }
    Vec2 PixelOf(Vec3 world) const {
        const Vec3 p = camera_->WorldToScreenPoint(world);
        // Screen y runs upwards from the bottom: a y of 900 becomes row 60.
        return {p.x, 960.0f - p.y};  // from the top, as the image rows run
    }
    Scene scene_;
    std::mt19937_64 source_;
    Camera* camera_ = nullptr;
};

TEST_F(EffectsDrawTest, ParticlesAndATrailShowInTheSoftwareRenderedFrame) {
    // A fountain of orange particles that fade out, rising from the middle.
    GameObject& fountain = scene_.CreateGameObject("WaterGeysir");
    auto& ps = fountain.AddComponent<ParticleSystem>();
    ps.loop = true;
    ps.duration = 1.0f;
    // Over the 1.5 simulated seconds this emits about 180 particles, well below the cap of 300.
    ps.rateOverTime = 120.0f;
    ps.maxParticles = 300;
    ps.startLifetime = {1.2f, 1.6f};
    ps.startSpeed = {4.0f, 6.0f};
    ps.startSize = {0.25f, 0.45f};
    ps.gravity = 0.6f;
    ps.angle = 20.0f;
    ps.startColor = Color{1.0f, 0.6f, 0.1f, 1.0f};
    ps.colorOverLife = {
        {0.0f, Color{1, 1, 1, 1}}, {0.7f, Color{1, 0.8f, 0.6f, 0.9f}}, {1.0f, Color{1, 1, 1, 0}}};
    ps.sizeOverLife = {1.0f, 0.4f};
    ps.Play();
    // A blue trail behind an object circling the fountain.
    GameObject& runner = scene_.CreateGameObject("Trail");
    auto& trail = runner.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.startWidth = 0.5f;
    trail.startColor = Color{0.2f, 0.5f, 1.0f, 1.0f};
    trail.endColor = Color{0.2f, 0.5f, 1.0f, 0.0f};
    for (int f = 0; f < 90; ++f) {
        const float a = static_cast<float>(f) / 60.0f * 3.0f;
        // Moves the object before the trail is simulated, so each step sees the new position. The
        // 90 steps cover about 4.5 radians of a circle of radius 4.
        runner.transform().localPosition = {4.0f * std::cos(a), 1.0f, 4.0f * std::sin(a)};
        ps.Simulate(1.0f / 60.0f);
        trail.Simulate(1.0f / 60.0f);
    }
    // Particles live at least 1.2 seconds, so roughly the last 144 emitted must still be alive.
    ASSERT_GT(ps.AliveCount(), 100u);

    ScenePass pass;
    DrawList list;
    list.Reset(540, 960);
    const SceneStats stats = pass.Build(scene_, list);
    // At least one quad for each live particle; the trail adds its own.
    EXPECT_GE(stats.effectQuads, static_cast<int>(ps.AliveCount()));
    ASSERT_FALSE(list.cmds.empty());
    EXPECT_TRUE(list.cmds.front().blend);

    auto renderer = SdlRenderer::Offscreen(540, 960);
    renderer->Draw(list);
    RgbaImage image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    auto at = [&](Vec2 p) {
        // Four bytes per pixel in rows of 540: the point (10, 10) starts at byte 21640. Fractions
        // are cut off, and the point must lie inside the image.
        const size_t i = (static_cast<size_t>(p.y) * 540 + static_cast<size_t>(p.x)) * 4;
        return Color{image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f,
                     image.pixels[i + 2] / 255.0f, 1.0f};
    };
    // Orange over the fountain's mouth, blue along the trail's head, sky far from both.
    const Color mouth = at(PixelOf({0, 0.6f, 0}));
    // The start colour has red at 1.0 and blue at 0.1, so a margin of 0.3 leaves room for fading
    // and blending.
    EXPECT_GT(mouth.r, mouth.b + 0.3f);
    // The trail's ribbon shows blue somewhere.
    int blue = 0;
    // Samples every fourth pixel both ways, 32400 in all, so the test need not know exactly where
    // the ribbon lies.
    for (float y = 0; y < 960; y += 4) {
        for (float x = 0; x < 540; x += 4) {
            const Color c = at({x, y});
            blue += c.b > c.r + 0.3f ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 50);
    const Color sky = at({10, 10});
    // A corner away from both effects must still show the camera's background, to within about
    // five steps of 255.
    EXPECT_NEAR(sky.g, camera_->backgroundColor.g, 0.02f);

    // Saves the frame for viewing only when the variable is set; otherwise nothing is written.
    if (const char* dir = std::getenv("CATLINE_SHOT_DIR")) {
        EXPECT_TRUE(
            renderer->SaveScreenshot((std::filesystem::path(dir) / "effects.png").string()));
    }
}

}  // namespace
}  // namespace engine
