#include "scene/camera/StationSound.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "framework/window/SoundMgr.h"
#include "scene/camera/CameraViewMgr.h"

namespace catline::StationSound {
namespace {

// At rest the camera looks at the first carriages: the view's middle is about one carriage
// down the line from the first.
constexpr float kViewMiddleZ = -8.0f;

}  // namespace

float Loudness(const engine::Vec3& world) {
    const CameraViewMgr& cameras = CameraViewMgr::Instance();
    const engine::Camera* camera = cameras.m_camera.get();
    if (!camera) return 1.0f;
    // The camera slides along the line (z) from its rest position; what it looks at slides
    // with it.
    const float middle = camera->transform().position().z - cameras.defaultPos.z + kViewMiddleZ;
    const float distance = std::fabs(world.z - middle);
    if (distance <= kNear) return 1.0f;
    const float t = std::min(1.0f, (distance - kNear) / (kFar - kNear));
    return 1.0f + (kFarLoudness - 1.0f) * t;
}

void Play(std::string_view name, const engine::Vec3& world) {
    SoundMgr::Instance().PlaySound(name, Loudness(world));
}

}  // namespace catline::StationSound
