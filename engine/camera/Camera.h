// Camera: the perspective scene camera (vertical field of view, near and far planes, aspect
// from the display), world-to-screen projection and screen rays; a child camera can share its
// parent's field of view. Depends on core (Transform, Ray), platform/Display, render/Color.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"

namespace engine {

class Scene;

// The camera's world-to-screen projection at one moment, for projecting many points at once
// (the same figures as Camera::WorldToScreenPoint).
struct ScreenProjection {
    Mat4 worldToCamera;
    float aspect = 0.0f;
    float focal = 0.0f;  // 1 / tan(fov / 2)
    float width = 0.0f, height = 0.0f;
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

// Looks along its object's +z. Screen points are pixels from the bottom left, as Input gives them.
class Camera final : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr const char* kMainTag = "MainCamera";

    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Drawn behind the scene where nothing covers the screen.
    Color backgroundColor{0.55f, 0.75f, 0.45f, 1.0f};
    // A camera for world-space interface only (the main camera's child) does not draw meshes.
    bool drawsScene = true;
    // Read the field of view from the camera on the parent object.
    bool shareParentFov = false;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView() const;
    void SetFieldOfView(float degrees) { fov_ = degrees; }

    // The view size in pixels (the display's) and its aspect; a zero-size view has aspect 0.
    static int pixelWidth();
    static int pixelHeight();
    static float aspect();

    // World point to (x, y) in pixels from the bottom left and z, the distance in front of the
    // camera along its forward axis (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    ScreenProjection Projection() const;
    // The ray from the near plane through a screen point; straight ahead for a zero-size view.
    Ray ScreenPointToRay(Vec2 screen) const;
    // World to camera space (x right, y up, z forward), unscaled.
    Mat4 worldToCameraMatrix() const;

    // The first enabled camera tagged "MainCamera" in the scene (the active one when null).
    static Camera* Main(const Scene* scene = nullptr);

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    float fov_ = 25.0f;
};

}  // namespace engine
