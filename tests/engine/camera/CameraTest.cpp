// The camera's projection and screen rays, and the math they stand on.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"

namespace engine {
namespace {

// A scene holding one tagged camera at an oblique pose, pitched 57 and yawed 184 degrees, so that
// a swapped axis or sign shows up in the numbers. The scene owns the camera; the pointer is only
// borrowed from it. Display is static state, hence the reset on both sides of each test.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Reset();
        GameObject& go = scene.CreateGameObject("Main Camera");
        go.SetTag(Camera::kMainTag);
        go.transform().localPosition = {6.43f, 7.0f, 27.5f};
        go.transform().SetLocalEulerAngles({57.0f, 184.0f, 0.0f});
        camera = &go.AddComponent<Camera>();
    }
    void TearDown() override { Display::Reset(); }
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenRaysAndProjectionAreInverses) {
    // The centre, both extreme corners, a fractional pixel and an off-centre one. The reset
    // display is taken to be 540 by 960, which makes 270, 480 its middle.
    const Vec2 points[] = {{270, 480}, {0, 0}, {539, 959}, {12.5f, 900}, {400, 33}};
    for (Vec2 p : points) {
        const Ray ray = camera->ScreenPointToRay(p);
        EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
        // One pixel must come back from any depth along its ray, so the distance has to cancel out
        // in the projection.
        for (float t : {1.0f, 40.0f, 300.0f}) {
            const Vec3 s = camera->WorldToScreenPoint(ray.GetPoint(t));
            EXPECT_NEAR(s.x, p.x, 0.02f) << p.x << "," << p.y << " at " << t;
            EXPECT_NEAR(s.y, p.y, 0.02f) << p.x << "," << p.y << " at " << t;
            EXPECT_GT(s.z, 0.0f);
        }
    }
    // A world point seen on screen lies on the ray through its screen point.
    const Vec3 world{4.3f, -40.0f, -8.15f};
    const Vec3 s = camera->WorldToScreenPoint(world);
    const Ray ray = camera->ScreenPointToRay({s.x, s.y});
    // The direction has unit length, so this dot product is the distance along the ray to the
    // point nearest to world. What is left between the two is the sideways miss.
    const float t = Dot(world - ray.origin, ray.direction);
    EXPECT_LT(Distance(ray.GetPoint(t), world), 1e-3f);
}

TEST_F(CameraTest, CentreOfTheScreenLooksAlongTheForwardAxis) {
    const Ray ray = camera->ScreenPointToRay({270, 480});
    EXPECT_LT(Distance(ray.direction, camera->transform().forward()), 1e-5f);
    // Behind the camera comes out with a negative depth.
    const Vec3 behind = camera->transform().position() - camera->transform().forward() * 5.0f;
    EXPECT_LT(camera->WorldToScreenPoint(behind).z, 0.0f);
}

TEST_F(CameraTest, ChildCameraSharesTheFieldOfView) {
    GameObject& child = scene.CreateGameObject("uiCamera", &camera->transform());
    Camera& ui = child.AddComponent<Camera>();
    // The child's own 60 is set after the flag and the parent's 21.5 last, so a value copied when
    // the flag was raised would fail here.
    ui.shareParentFov = true;
    ui.SetFieldOfView(60.0f);
    camera->SetFieldOfView(21.5f);
    EXPECT_FLOAT_EQ(ui.fieldOfView(), 21.5f);
    EXPECT_EQ(Camera::Main(&scene), camera);
}

TEST(MathTest, LookRotationPointsForwardWithUpKept) {
    const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0.3f, -0.8f, -0.5f}, {0, 1, 0}};
    for (Vec3 d : dirs) {
        const Quat q = Quat::LookRotation(d);
        EXPECT_LT(Distance(q.Rotate({0, 0, 1}), d.Normalized()), 1e-4f);
        // Looking straight up or down leaves no single level right axis, so {0, 1, 0} is checked
        // for its forward direction only.
        if (std::fabs(d.Normalized().y) < 0.99f) {
            // The right axis stays level.
            EXPECT_NEAR(q.Rotate({1, 0, 0}).y, 0.0f, 1e-4f);
        }
    }
    EXPECT_EQ(Quat::LookRotation({0, 0, 0}), Quat::Identity());
}

TEST(MathTest, SlerpAndEulerAgree) {
    const Quat a = Quat::Euler(0, 10, 0), b = Quat::Euler(0, 90, 0);
    EXPECT_LT(Quat::Angle(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 50, 0)), 0.01f);
    EXPECT_LT(Quat::Angle(Quat::Slerp(a, b, 2.0f), b), 0.01f);  // t is clamped
    // The shorter way round, also when the second is the same rotation with flipped signs.
    const Quat negB{-b.x, -b.y, -b.z, -b.w};
    // Blending without turning the sign first would go the long way, from 10 to 450 degrees, and
    // land on 230 instead of 50.
    EXPECT_LT(Quat::Angle(Quat::Slerp(a, negB, 0.5f), Quat::Euler(0, 50, 0)), 0.01f);
    GameObject go("o");
    go.transform().SetLocalEulerAngles({30, 45, 0});
    EXPECT_NEAR(go.transform().localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(go.transform().localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_LT(
        Distance(go.transform().right(), Cross(go.transform().up(), go.transform().forward())),
        1e-5f);
}

TEST(MathTest, SmoothDampReachesTheTargetWithoutOvershoot) {
    for (float target : {20.0f, 25.0f}) {
        // Each target is approached from the other end of the 20 to 25 range, so the bounds below
        // catch an overshoot in both directions. The velocity is passed by reference and carries
        // over from step to step; 120 steps make 2 seconds, ten smoothing times.
        float value = target == 20.0f ? 25.0f : 20.0f, velocity = 0.0f;
        for (int i = 0; i < 120; ++i) {
            const float before = value;
            value = SmoothDamp(value, target, velocity, 0.2f, 1.0f / 60.0f);
            EXPECT_LE(std::fabs(value - target), std::fabs(before - target));
            EXPECT_GE(value, 20.0f);
            EXPECT_LE(value, 25.0f);
        }
        EXPECT_NEAR(value, target, 0.01f);
    }
    float v = 0.0f;
    EXPECT_EQ(SmoothDamp(3.0f, 5.0f, v, 0.2f, 0.0f), 3.0f);  // no time, no move
}

}  // namespace
}  // namespace engine
