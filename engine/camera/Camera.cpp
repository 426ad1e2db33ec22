/*
 * Turns an object's transform and a vertical field of view into a view matrix, pixel positions and
 * screen rays. WorldToScreenPoint and ScreenPointToRay run the same mapping in opposite
 * directions, so a change to the aspect, the half-angle tangent or the pixel origin in one must be
 * matched in the other. OnEnable, OnDisable and the destructor maintain the shared set that Main
 * searches.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/EnabledSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"

namespace engine {
// Sharing chains upwards: a parent camera that also shares asks its own parent in turn. Only the
// direct parent object is looked at, so one without a camera ends the chain and fov_ is used.
// HasOwner comes first because transform() dereferences the owner.
float Camera::fieldOfView() const {
    if (shareParentFov && HasOwner()) {
        if (const Transform* parent = transform().parent()) {
            if (const auto* cam = parent->gameObject().GetComponent<Camera>()) {
                if (cam != this) return cam->fieldOfView();
            }
        }
    }
    return fov_;
}

int Camera::pixelWidth() { return Display::width(); }
int Camera::pixelHeight() { return Display::height(); }
float Camera::aspect() {
    const int w = pixelWidth(), h = pixelHeight();
    // Zero marks a view without size, and the projection code tests for it before dividing. A 1920
    // by 1080 display gives about 1.78.
    return (w > 0 && h > 0) ? static_cast<float>(w) / static_cast<float>(h) : 0.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is replaced by one, so depths in camera space stay in world units even
    // under a scaled parent.
    return Mat4::TRS(t.position(), t.rotation(), Vec3::One()).InverseAffine();
}

ScreenProjection Camera::Projection() const {
    ScreenProjection p;
    p.worldToCamera = worldToCameraMatrix();
    p.aspect = aspect();
    // At 90 degrees the half angle is 45, its tangent 1 and the focal factor 1; a narrower angle
    // gives a larger factor and so a larger image.
    p.focal = 1.0f / std::tan(fieldOfView() * kDeg2Rad * 0.5f);
    p.width = static_cast<float>(pixelWidth());
    p.height = static_cast<float>(pixelHeight());
    return p;
}

Vec3 ScreenProjection::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToCamera.MultiplyPoint(world);
    // Avoids dividing by a zero aspect or by the depth of a point level with the camera. Points
    // behind it are still projected, with x and y mirrored by the negative z, so callers need to
    // check the sign of z.
    if (aspect <= 0.0f || std::fabs(v.z) < 1e-6f) return {0, 0, v.z};
    const float nx = v.x * focal / aspect / v.z, ny = v.y * focal / v.z;
    return {(nx * 0.5f + 0.5f) * width, (ny * 0.5f + 0.5f) * height, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Projection().WorldToScreenPoint(world); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Transform& t = transform();
    const Quat rot = t.rotation();
    const float a = aspect();
    Vec3 local{0, 0, 1};
    if (a > 0.0f) {
        const float tanHalf = std::tan(fieldOfView() * kDeg2Rad * 0.5f);
        const float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
        const float ny = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
        // With z at 1, multiplying by nearClipPlane puts the origin exactly on the near plane;
        // normalizing first would pull off-centre origins short of it.
        local = {nx * tanHalf * a, ny * tanHalf, 1.0f};
    }
    Ray ray;
    ray.origin = t.position() + rot.Rotate(local * nearClipPlane);
    ray.direction = rot.Rotate(local).Normalized();
    return ray;
}

// The set holds raw pointers, so a camera leaves it here even if OnDisable did not run; removing
// an absent one does nothing.
Camera::~Camera() { EnabledSet<Camera>::Remove(this); }
void Camera::OnEnable() { EnabledSet<Camera>::Add(this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(this); }

// Every frame asks (the scene pass, the panels, each press): no walk over the scene.
Camera* Camera::Main(const Scene* scene) {
    return EnabledSet<Camera>::First(
        scene, [](const Camera& c) { return c.gameObject().tag() == kMainTag; });
}

void Camera::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "fieldOfView", fov_);
    ReadField(fields, "near", nearClipPlane);
    ReadField(fields, "far", farClipPlane);
    ReadField(fields, "background", backgroundColor);
    ReadField(fields, "drawsScene", drawsScene);
    ReadField(fields, "shareParentFov", shareParentFov);
}

void Camera::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    // Stores the camera's own angle, not fieldOfView(), which could return the parent's.
    fields["fieldOfView"] = fov_;
    fields["near"] = nearClipPlane;
    fields["far"] = farClipPlane;
    fields["background"] = ColorToJson(backgroundColor);
    fields["drawsScene"] = drawsScene;
    fields["shareParentFov"] = shareParentFov;
}

}  // namespace engine
